#pragma once

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace mh {

// The soft shadow of a text, drawn once for each text and kept as a texture: the glyphs' alpha
// blurred as the shadow pictures of shapes are (renderShadow), in color. A live drop shadow
// effect ran its blur again for every frame of the window, and each change of its text cost
// the window a second frame. The item is kernelRadius larger than the text's box on every
// side, the text laid out in that box as a Text element lays it out:
//   TextShadow { text: ...; font: ...; horizontalAlignment: Text.AlignHCenter; ... }
class TextShadowItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(TextShadow)
    Q_PROPERTY(QString text MEMBER m_text NOTIFY changed)
    Q_PROPERTY(QFont font MEMBER m_font NOTIFY changed)
    // Qt::Alignment values, as Text's horizontalAlignment and verticalAlignment give them.
    Q_PROPERTY(int horizontalAlignment MEMBER m_horizontalAlignment NOTIFY changed)
    Q_PROPERTY(int verticalAlignment MEMBER m_verticalAlignment NOTIFY changed)
    Q_PROPERTY(bool wrap MEMBER m_wrap NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY changed)
    Q_PROPERTY(int kernelRadius MEMBER m_kernelRadius NOTIFY changed)
    Q_PROPERTY(qreal deviation MEMBER m_deviation NOTIFY changed)

public:
    explicit TextShadowItem(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QString m_text;
    QFont m_font;
    int m_horizontalAlignment = Qt::AlignLeft;
    int m_verticalAlignment = Qt::AlignTop;
    bool m_wrap = false;
    QColor m_color = Qt::black;
    int m_kernelRadius = 0;
    qreal m_deviation = 1;
};

} // namespace mh
