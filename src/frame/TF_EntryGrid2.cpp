// The frame's list window base: the main grid, its buttons and menu, the user's rights on them.
#include "frame/TF_EntryGrid2.h"

#include "frame/Biblioteca.h"
#include "frame/Controles.h"
#include "frame/ImpressaoGrade.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_FiltroGlobal.h"
#include "frame/TF_Relatorio_Default.h"
#include "frame/TrechoSQL.h"
#include "platform/DBGrid.h"
#include "platform/DatabaseError.h"
#include "platform/FormBuilder.h"
#include "platform/MemDataset.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace tulva::frame {

TF_EntryGrid2::TF_EntryGrid2(QWidget* parent) : TF_Single_Form(parent)
{
    platform::FormBuilder ui(this, DataModule_Library ? &DataModule_Library->Data_Base : nullptr);
    B_Novo = AdicionaBotao(QStringLiteral("B_Novo"), QStringLiteral("&Novo"), {}, B_Sair);
    B_Altera = AdicionaBotao(QStringLiteral("B_Altera"), QStringLiteral("&Altera"), {}, B_Sair);
    B_Exclui = AdicionaBotao(QStringLiteral("B_Exclui"), QStringLiteral("&Exclui"), {}, B_Sair);
    B_Filtro = AdicionaBotao(QStringLiteral("B_Filtro"), QStringLiteral("&Filtro"), {}, B_Sair);
    B_Print = AdicionaBotao(QStringLiteral("B_Print"), QStringLiteral("&Imprime"), {}, B_Sair);
    ui.on(B_Novo, [this] { B_NovoClick(); });
    ui.on(B_Altera, [this] { B_AlteraClick(); });
    ui.on(B_Exclui, [this] { B_ExcluiClick(); });
    ui.on(B_Filtro, [this] { B_FiltroClick(); });
    ui.on(B_Print, [this] { B_PrintClick(); });

    PopupMenu1 = ui.menu("PopupMenu1");
    Novo1 = ui.item(PopupMenu1, "Novo1", "&Novo", Qt::Key_Insert, B_Novo);
    Altera1 = ui.item(PopupMenu1, "Altera1", "&Altera", QKeySequence(Qt::ALT | Qt::Key_Return), B_Altera);
    Exclui1 = ui.item(PopupMenu1, "Exclui1", "&Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete), B_Exclui);
    Filtro1 = ui.item(PopupMenu1, "Filtro1", "&Filtro", QKeySequence(Qt::CTRL | Qt::Key_F), B_Filtro);
    Imprime1 = ui.item(PopupMenu1, "Imprime1", "&Imprime", QKeySequence(Qt::CTRL | Qt::Key_P), B_Print);
    PopupMenu1->addAction(Sair1);
    setContextMenuPolicy(Qt::CustomContextMenu);
    ui.on(this, &QWidget::customContextMenuRequested, [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });

    // The list: its table, saved through its update statements, shown whole rows at a time.
    MainTable = ui.query("MainTable");
    MainTable->setCachedUpdates(true);
    UPD_MainTable = new platform::UpdateSql(this);
    UPD_MainTable->setObjectName(QStringLiteral("UPD_MainTable"));
    MainTable->setUpdateObject(UPD_MainTable);
    DS_MainTable = ui.source("DS_MainTable", MainTable);
    platform::Area corpo = ui.area(Corpo, platform::Arrange::Column);
    corpo.layout()->setContentsMargins(2, 2, 2, 2);
    Grid = corpo.grid("Grid", DS_MainTable, {}, {}, platform::GridMode::Rows);
    Grid->onTitleClick = [this](platform::DBGrid&, int coluna) { CliqueTitulo(coluna); };
}

TF_EntryGrid2::~TF_EntryGrid2()
{
    if (MainTable) MainTable->close();
}

void TF_EntryGrid2::FormShow()
{
    if (!MainTableFiltro) MainTableFiltro = MainTable;
    if (SQL_INICIAL_Filtro.isEmpty() && MainTableFiltro) SQL_INICIAL_Filtro = MainTableFiltro->sql();
    if (MainTable && MainTable->database()) {
        const DireitosPrograma d = LeDireitosPrograma(MainTable->database()->connection());
        NO_Insert = d.NO_Insert;
        NO_Update = d.NO_Update;
        NO_Delete = d.NO_Delete;
    }
    AtualizaBotoes();
    if (MainTable) MainTable->open();
}

void TF_EntryGrid2::AtualizaBotoes()
{
    B_Novo->setEnabled(!NO_Insert);
    B_Exclui->setEnabled(!NO_Delete);
    B_Altera->setText(NO_Update ? QStringLiteral("&Visualiza") : QStringLiteral("&Altera"));
    Novo1->setEnabled(B_Novo->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Altera1->setText(B_Altera->text());
}

void TF_EntryGrid2::CliqueTitulo(int coluna)
{
    if (!Grid) return;
    InverteOrdemColuna(*Grid, coluna);
    if (auto* q = qobject_cast<platform::Query*>(Grid->dataset())) {
        const qsizetype marca = q->sql().indexOf(MarcaOrderBy());
        if (marca >= 0) ULTIMO_ORDER_BY_Filtro = q->sql().mid(marca + MarcaOrderBy().size()).trimmed().mid(9).trimmed();
    }
}

void TF_EntryGrid2::B_FiltroClick()
{
    if (!MainTableFiltro) MainTableFiltro = MainTable;
    TF_FiltroGlobal filtro(this);
    filtro.SQLInicial = SQL_INICIAL_Filtro;
    filtro.UltimoCriterio = ULTIMO_CRITERIO_Filtro;
    filtro.Valores = ULTIMOS_VALORES_Filtro;
    filtro.UltimoOrderBy = ULTIMO_ORDER_BY_Filtro;
    filtro.CondicaoExtra = ULTIMA_CONDICAO_EXTRA;
    QString novo;
    if (!filtro.Filtro(MainTableFiltro, false, novo)) return;
    const QString criterio = ULTIMO_CRITERIO_Filtro;
    const QVariantMap valores = ULTIMOS_VALORES_Filtro;
    const QString ordem = ULTIMO_ORDER_BY_Filtro;
    ULTIMO_CRITERIO_Filtro = filtro.UltimoCriterio;
    ULTIMOS_VALORES_Filtro = filtro.Valores;
    ULTIMO_ORDER_BY_Filtro = filtro.UltimoOrderBy;
    try {
        TrocaSQL(novo, filtro.Valores);
    } catch (...) {
        ULTIMO_CRITERIO_Filtro = criterio;
        ULTIMOS_VALORES_Filtro = valores;
        ULTIMO_ORDER_BY_Filtro = ordem;
        throw;
    }
}

void TF_EntryGrid2::AplicaFiltro(const QString& condicao, const QVariantMap& valores)
{
    if (!MainTableFiltro) MainTableFiltro = MainTable;
    if (SQL_INICIAL_Filtro.isEmpty() && MainTableFiltro) SQL_INICIAL_Filtro = MainTableFiltro->sql();
    TF_FiltroGlobal filtro(this);
    filtro.SQLInicial = SQL_INICIAL_Filtro;
    filtro.UltimoCriterio = ULTIMO_CRITERIO_Filtro;
    filtro.UltimoOrderBy = ULTIMO_ORDER_BY_Filtro;
    filtro.CondicaoExtra = condicao;
    QString novo;
    filtro.Filtro(MainTableFiltro, true, novo);
    QVariantMap todos = ULTIMOS_VALORES_Filtro;
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) todos.insert(it.key(), it.value());
    const QString anterior = ULTIMA_CONDICAO_EXTRA;
    ULTIMA_CONDICAO_EXTRA = condicao;
    try {
        TrocaSQL(novo, todos);
    } catch (...) {
        ULTIMA_CONDICAO_EXTRA = anterior;
        throw;
    }
}

void TF_EntryGrid2::TrocaSQL(const QString& sql, const QVariantMap& valores)
{
    platform::Query* q = MainTableFiltro ? MainTableFiltro : MainTable.data();
    if (!q || sql.compare(q->sql(), Qt::CaseInsensitive) == 0) return;
    const QString anterior = q->sql();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        q->close();
        q->setSql(sql);
        const QStringList nomes = q->paramNames();
        for (auto it = valores.cbegin(); it != valores.cend(); ++it)
            if (nomes.contains(it.key(), Qt::CaseInsensitive)) q->bind(it.key(), it.value());
        q->open();
    } catch (...) {
        QApplication::restoreOverrideCursor();
        try {
            q->close();
            q->setSql(anterior);
            q->open();
        } catch (...) {
            // The list stays closed; the first error says why.
        }
        throw;
    }
    QApplication::restoreOverrideCursor();
}

void TF_EntryGrid2::B_PrintClick()
{
    if (Grid) ImprimeGrade(*Grid, QStringLiteral("Listagem ") + windowTitle());
}

// ---------------------------------------------------------------------------------------------

TF_EntryGrid5::TF_EntryGrid5(QWidget* parent) : TF_EntryGrid2(parent)
{
    EscondeBotao(B_Filtro);
    Filtro1->setVisible(false);
    B_Localiza = AdicionaBotao(QStringLiteral("B_Localiza"), QStringLiteral("&Localiza"), {}, B_Print);
    platform::FormBuilder(this).on(B_Localiza, [this] { B_LocalizaClick(); });
    Criterios = new platform::MemDataset(this);
    Criterios->setObjectName(QStringLiteral("Criterios"));
    Criterios->addField(QStringLiteral("CAMPO"), platform::FieldType::String, 60);
    Criterios->addField(QStringLiteral("OPERADOR"), platform::FieldType::String, 20);
    Criterios->addField(QStringLiteral("VALOR"), platform::FieldType::String, 200);
    MainTable->afterOpen = [this](platform::Dataset&) { MainTableAfterOpen(); };
    MainTable->afterPost = [this](platform::Dataset&) { MainTableAfterPost(); };
}

void TF_EntryGrid5::FormShow()
{
    Criterios->close();
    Criterios->open();
    TF_EntryGrid2::FormShow();
}

void TF_EntryGrid5::closeEvent(QCloseEvent* event)
{
    TF_EntryGrid2::closeEvent(event);
    if (event->isAccepted()) Criterios->close();
}

void TF_EntryGrid5::B_LocalizaClick()
{
    // Leaving the active control runs its exit step before the search.
    if (QWidget* w = focusWidget()) w->clearFocus();
}

} // namespace tulva::frame
