/*
 * Lets QML pages observe the assessment providers through one element per provider. Each class
 * names its provider in bind, which passes the change callback on to bindTo, and reads the result
 * back through valueAs with the type the page sees. Elements with an argument hand it over when
 * binding, and announce a new one with argumentChanged. Two of them also expose the controller
 * object beside the state.
 */
#pragma once

// The assessment holders as pages watch them.

#include "features/assessments/assessment_input.h"
#include "features/assessments/assessment_series.h"
#include "features/assessments/assessments_counter.h"
#include "features/assessments/assessments_providers.h"
#include "features/assessments/next_assessment.h"
#include "ui/bridge/watch.h"

namespace mh::qml {

// The assessment list by category.
class AssessmentsWatch : public mh::Watch {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(std::vector<mh::AssessmentCategory> value READ value NOTIFY changed)
public:
    std::vector<AssessmentCategory> value() const {
        return valueAs<std::vector<AssessmentCategory>>();
    }

protected:
    // The callback is taken by value and moved on, so it must not be used here after bindTo.
    std::unique_ptr<Binding> bind(Container& c, std::function<void()> onChange) const override {
        return bindTo(c, assessmentsProvider, std::move(onChange));
    }
};

// The assessments counter, which needs no argument from the page.
class AssessmentsCounterWatch : public mh::Watch {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(mh::AssessmentsCounter value READ value NOTIFY changed)
public:
    AssessmentsCounter value() const { return valueAs<AssessmentsCounter>(); }

protected:
    std::unique_ptr<Binding> bind(Container& c, std::function<void()> onChange) const override {
        return bindTo(c, assessmentsCounterProvider, std::move(onChange));
    }
};

// One assessment by id.
class AssessmentWatch : public mh::Watch {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double assessmentId MEMBER m_assessmentId NOTIFY argumentChanged)
    Q_PROPERTY(mh::Assessment value READ value NOTIFY changed)
public:
    Assessment value() const { return valueAs<Assessment>(); }

protected:
    // The id is converted at bind time, so a fraction is cut off: 7.9 looks up assessment 7.
    std::unique_ptr<Binding> bind(Container& c, std::function<void()> onChange) const override {
        return bindTo(c, getAssessmentProvider(qint64(m_assessmentId)), std::move(onChange));
    }

private:
    // A double because QML numbers are doubles; whole ids stay exact up to 2^53. Until the page
    // sets it, the id is 0.
    double m_assessmentId = 0;
};

// The assessment after assessmentId in its category; found is false when there is none.
class NextAssessmentIdWatch : public mh::Watch {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double assessmentId MEMBER m_assessmentId NOTIFY argumentChanged)
    Q_PROPERTY(qint64 value READ value NOTIFY changed)
    Q_PROPERTY(bool found READ present NOTIFY changed)
public:
    // The provider holds an optional id, but QML gets a plain number, so a page has to check found
    // before it uses this.
    qint64 value() const { return valueAs<qint64>(); }

protected:
    std::unique_ptr<Binding> bind(Container& c, std::function<void()> onChange) const override {
        return bindTo(c, nextAssessmentIdProvider(qint64(m_assessmentId)), std::move(onChange));
    }

private:
    double m_assessmentId = 0;
};

// The answers being given to one assessment.
class AssessmentInputWatch : public mh::Watch {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(mh::Assessment assessment MEMBER m_assessment NOTIFY argumentChanged)
    Q_PROPERTY(mh::AssessmentInputState value READ value NOTIFY changed)
    Q_PROPERTY(mh::AssessmentInput* controller READ controller NOTIFY controllerChanged)
public:
    AssessmentInputState value() const { return valueAs<AssessmentInputState>(); }
    AssessmentInput* controller() const { return controllerAs<AssessmentInput>(); }

protected:
    std::unique_ptr<Binding> bind(Container& c, std::function<void()> onChange) const override {
        // The whole assessment selects the provider here, not its id alone; until the page sets
        // one, that is a default-constructed Assessment.
        return bindTo(c, assessmentInputProvider(m_assessment), std::move(onChange));
    }

private:
    Assessment m_assessment;
};

// One series of assessments by its id.
class AssessmentSeriesWatch : public mh::Watch {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double seriesId MEMBER m_seriesId NOTIFY argumentChanged)
    Q_PROPERTY(mh::AssessmentSeriesState value READ value NOTIFY changed)
    Q_PROPERTY(mh::AssessmentSeries* controller READ controller NOTIFY controllerChanged)
public:
    AssessmentSeriesState value() const { return valueAs<AssessmentSeriesState>(); }
    AssessmentSeries* controller() const { return controllerAs<AssessmentSeries>(); }

protected:
    std::unique_ptr<Binding> bind(Container& c, std::function<void()> onChange) const override {
        return bindTo(c, assessmentSeriesProvider(qint64(m_seriesId)), std::move(onChange));
    }

private:
    double m_seriesId = 0;
};

} // namespace mh::qml
