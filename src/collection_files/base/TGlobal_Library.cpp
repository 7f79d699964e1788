// tulvacob's connection module: DBXConnection and the grids' shared style.
#include "collection_files/base/TGlobal_Library.h"

#include "frame/ConexaoCobranca.h"
#include "platform/DBGrid.h"

#include <QHeaderView>

namespace tulva::cob {

TGlobal_Library::TGlobal_Library(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Global_Library"));
    // The deployed connection until the host's DBSyncXE replaces it: a window export called
    // first connects with it.
    frame::ConfiguraConexaoCobranca(DBXConnection);
}

namespace {

// The product's colours are written as the Windows COLORREF they were chosen in (0x00BBGGRR).
QColor cor(unsigned colorref) { return QColor(colorref & 0xFF, (colorref >> 8) & 0xFF, (colorref >> 16) & 0xFF); }

void estilo(platform::DBGrid& grade, const QString& fonteTitulo)
{
    grade.setFont(QFont(QStringLiteral("Verdana"), 8));
    grade.setAlternatingRowColors(true);
    QPalette p = grade.palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Base, Qt::white);
        p.setColor(g, QPalette::AlternateBase, cor(15593713));
        p.setColor(g, QPalette::Highlight, cor(6956042));
        p.setColor(g, QPalette::HighlightedText, Qt::white);
    }
    grade.setPalette(p);
    grade.horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; font-family: \"%2\"; }")
            .arg(cor(12377822).name(), fonteTitulo));
    grade.verticalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; }").arg(cor(13160660).name()));
}

} // namespace

void TGlobal_Library::Default(platform::DBGrid& grade) { estilo(grade, QStringLiteral("Verdana")); }
void TGlobal_Library::Default2(platform::DBGrid& grade) { estilo(grade, QStringLiteral("Tahoma")); }

} // namespace tulva::cob
