<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>AlertDialogView</name>
    <message>
        <source>Leave without finishing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay and Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave Anyway</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssessmenInfoDialog</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssessmentCompleteDialog</name>
    <message>
        <source>See All Assessments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssessmentContent</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssessmentInputState</name>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssessmentListItemInfo</name>
    <message>
        <source>%1, complete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssessmentSeriesCompleteDialog</name>
    <message>
        <source>See All Assessments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssessmentSeriesPage</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you leave now, your responses won&apos;t be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave without finishing?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssessmentSeriesState</name>
    <message>
        <source>QUESTION %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssessmentsContentList</name>
    <message>
        <source>Assessments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AudioSettingsContent</name>
    <message>
        <source>Audio Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the types of audio you’d like to hear during each exercise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AudioSwitchesList</name>
    <message>
        <source>Exercise Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise name at beginning of set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timing Cues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Countdowns and half-way notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guidance on setting up each exercise </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BuildrSessionInputController</name>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the length of your session:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the equipment available to you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose what area to work on this session:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the focus of this session:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CachedVideoPlayer</name>
    <message>
        <source>Oops, something unexpected happened</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CircularProgress</name>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloseSdkButton</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompleteDialogFrame</name>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomBackButton</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomCloseButton</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardItems</name>
    <message>
        <source>Assessments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assess your movement health with a short series of functional tests.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prescriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See the best exercises for your body, based on your assessment results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session Builder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a session custom-tailored to challenge you at the right level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a short pre-made session to improve how you feel, fast.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tavo Health Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check in on your movement health to see where to focus next.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DirectoryPage</name>
    <message>
        <source>Test your moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assessments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Improve your moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prescriptions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiscreteSliderValues</name>
    <message>
        <source>This assessment has no answers to choose from yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadProgressBar</name>
    <message>
        <source>Loading the video…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the video… %1%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmptyImage</name>
    <message>
        <source>No image found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmptyVideo</name>
    <message>
        <source>No video found for this exercise</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorEmptyKeysPage</name>
    <message>
        <source>apiKey &amp; userId params are required</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorScreen</name>
    <message>
        <source>Something went wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GO BACK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HealthDashboardPage</name>
    <message>
        <source>Movement
Health Dashboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HealthScoreScreenContent</name>
    <message>
        <source>Health Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body Segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEE LESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEE ALL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstructionsList</name>
    <message>
        <source>No written instructions for this exercise. The timer waits until you tap the clock.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListItemExercise</name>
    <message>
        <source>Information about %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListText</name>
    <message>
        <source>Side</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModuleButton</name>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NextAssessmentButton</name>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PoweredByBottom</name>
    <message>
        <source>Powered by</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrescriptionAudioSettingsContent</name>
    <message>
        <source>Audio Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the types of audio you&apos;d like to hear during each exercise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrescriptionContent</name>
    <message>
        <source>PRESCRIPTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrescriptionPreviewContent</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GET READY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEXT PRESCRIPTION</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrescriptionsContentList</name>
    <message>
        <source>Prescriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assessment-driven exercises curated for you. Try each one for a minute, or more!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrescriptionsEmptyList</name>
    <message>
        <source>You won&apos;t have any prescriptions… yet!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete your assessments to get exercises prescribed for you.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReliefFlowSuccessPage</name>
    <message>
        <source>Confirmation message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Based on user responses and re-assessments, giving option to go through another circuit or leave for now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try another move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leave for now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReliefInfographic</name>
    <message>
        <source>Infographic</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReliefPage</name>
    <message>
        <source>Welcome message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A bit of context to let them know what they&apos;re in for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GET STARTED</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionBuilderInput</name>
    <message>
        <source>BUILD SESSION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session Builder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionCountdownHeader</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionDetailsPage</name>
    <message>
        <source>Get Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exercises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exercises
%2 moves</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionLoadingPage</name>
    <message>
        <source>building your session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workout not found with attributes selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GO BACK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionQuestionTile</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TavoDialog</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TavoExpandIcon</name>
    <message>
        <source>Collapse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextLists</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoPlayerControls</name>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkoutPregeneratedContent</name>
    <message>
        <source>Your Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don’t have any sessions yet!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended for you</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkoutRecommendedItem</name>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkoutSessionComingUpScreen</name>
    <message>
        <source>NEXT EXERCISE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkoutSessionCompleteScreen</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkoutSessionEmptyScreen</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This workout has no exercises to play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GO BACK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkoutSessionShowExerciseScreenContent</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you leave now, this session won&apos;t be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave without finishing?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkoutSessionShowPhaseScreen</name>
    <message>
        <source>starting in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkoutSessionState</name>
    <message>
        <source>get ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>take a rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
