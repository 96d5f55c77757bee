#include "ui/binder.h"
#include "ui/layout.h"

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace kolt {
namespace {

class ReadingEditor : public Editor {
public:
    Date workingDate() const override { return Date(2026, 3, 10); }
    bool guarded(const std::function<void()>& action) override { return action(), true; }
};

// A picture that a record names is shown from its file; a named pipe in its place, which would wait for a writer,
// shows nothing, as a missing file does.
TEST(Picture, ShowsItsFileAndNothingForWhatIsNoFile)
{
    const QTemporaryDir folder;
    QImage logo(8, 4, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    ASSERT_TRUE(logo.save(folder.filePath("logo.png")));
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.filePath("roura.png")).constData(), 0600), 0);

    ReadingEditor editor;
    Binder binder(editor);
    QWidget window;
    QString file;
    (new QVBoxLayout(&window))->addWidget(picture(QSize(80, 40), [&file] { return file; }).build({binder}).widget);
    auto* shown = window.findChild<QLabel*>();
    ASSERT_NE(shown, nullptr);
    for (const auto& [name, isShown] : {std::pair{"logo.png", true}, {"roura.png", false}, {"chybí.png", false}}) {
        file = folder.filePath(name);
        binder.refresh();
        EXPECT_EQ(!shown->pixmap().isNull(), isShown) << name;
    }
}

} // namespace
} // namespace kolt
