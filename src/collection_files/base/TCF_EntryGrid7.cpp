#include "collection_files/base/TCF_EntryGrid7.h"

#include "collection_files/base/Biblioteca7.h"
#include "collection_files/base/TCF_Single_Form7.h"
#include "collection_files/base/TGlobal_Library.h"
#include "platform/DataSource.h"
#include "platform/DatabaseError.h"
#include "platform/MemDataset.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QToolBar>

namespace tulva::cob {

TCF_EntryGrid7::TCF_EntryGrid7(QWidget* parent) : TCF_Global_Form7(parent)
{
    B_Novo = AdicionaBotao(QStringLiteral("B_Novo"), QStringLiteral("&Novo"), QStringLiteral("Cria um novo registro"));
    B_Altera = AdicionaBotao(QStringLiteral("B_Altera"), QStringLiteral("&Altera"), QStringLiteral("Altera o registro corrente"));
    btnIgnorado = AdicionaBotao(QStringLiteral("btnIgnorado"), QStringLiteral("&Ignorado"));
    EscondeBotao(btnIgnorado);
    B_Exclui = AdicionaBotao(QStringLiteral("B_Exclui"), QStringLiteral("&Exclui"), QStringLiteral("Exclui o registro corrente"));
    AdicionaDivisor();
    B_Localiza = AdicionaBotao(QStringLiteral("B_Localiza"), QStringLiteral("&Localiza"), QStringLiteral("Localiza um registro"));
    B_Print = AdicionaBotao(QStringLiteral("B_Print"), QStringLiteral("&Imprime"), QStringLiteral("Imprime relatório de conferência"));
    AdicionaDivisor();
    B_Sair = AdicionaBotao(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    connect(B_Sair, &QPushButton::clicked, this, [this] { B_SairClick(); });
    connect(B_Print, &QPushButton::clicked, this, [this] { platform::Guarded([this] { B_PrintClick(); }); });

    Main_PopupMenu = CriaMenu(QStringLiteral("Main_PopupMenu"));
    Novo1 = AdicionaItem(Main_PopupMenu, QStringLiteral("Novo1"), QStringLiteral("&Novo"), Qt::Key_Insert);
    Altera1 = AdicionaItem(Main_PopupMenu, QStringLiteral("Altera1"), QStringLiteral("&Altera"), QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = AdicionaItem(Main_PopupMenu, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    Localizar = AdicionaItem(Main_PopupMenu, QStringLiteral("Localizar"), QStringLiteral("Localizar"), Qt::Key_F9);
    LimparFiltro = AdicionaItem(Main_PopupMenu, QStringLiteral("LimparFiltro"), QStringLiteral("Limpar Filtro"), Qt::Key_F10);
    Imprime1 = AdicionaItem(Main_PopupMenu, QStringLiteral("Imprime1"), QStringLiteral("&Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    Sair1 = AdicionaItem(Main_PopupMenu, QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::CTRL | Qt::Key_F4));
    connect(Novo1, &QAction::triggered, B_Novo, &QPushButton::click);
    connect(Altera1, &QAction::triggered, B_Altera, &QPushButton::click);
    connect(Exclui1, &QAction::triggered, B_Exclui, &QPushButton::click);
    connect(Imprime1, &QAction::triggered, B_Print, &QPushButton::click);
    connect(Sair1, &QAction::triggered, B_Sair, &QPushButton::click);

    IniciaBiblioteca7();
    Main_QRY = new platform::Query(Global_Library->DBXConnection, this);
    Main_QRY->setObjectName(QStringLiteral("Main_QRY"));
    Main_DSP = new platform::DatasetProvider(this);
    Main_DSP->setObjectName(QStringLiteral("Main_DSP"));
    Main_DSP->setDataset(Main_QRY);
    Main_DSP->updateMode = platform::UpdateMode::WhereKeyOnly;
    Main_CDS = new platform::ClientDataset(this);
    Main_CDS->setObjectName(QStringLiteral("Main_CDS"));
    Main_CDS->setProvider(Main_DSP);
    Main_DTS = new platform::DataSource(Main_CDS, this);
    Main_DTS->setObjectName(QStringLiteral("Main_DTS"));
    Main_CDS->afterOpen = [this](platform::Dataset&) { Main_CDSAfterOpen(); };
    Main_CDS->afterPost = [this](platform::Dataset&) { Main_CDSAfterPost(); };
    Main_CDS->afterDelete = [this](platform::Dataset&) { Main_CDSAfterDelete(); };
    LigaMenuFiltro();
}

TCF_EntryGrid7::~TCF_EntryGrid7()
{
    Main_CDS->afterOpen = nullptr;
    Main_CDS->afterPost = nullptr;
    Main_CDS->afterDelete = nullptr;
    Main_CDS->close();
}

bool TCF_EntryGrid7::LigaMenuFiltro() { return LigaItensFiltro(this, Localizar, LimparFiltro); }

void TCF_EntryGrid7::showEvent(QShowEvent* event)
{
    // The filter panel is made by the descendant's constructor, after this one.
    if (!event->spontaneous()) LigaMenuFiltro();
    TCF_Global_Form7::showEvent(event);
}

void TCF_EntryGrid7::FormShow()
{
    QCoreApplication::processEvents();
    try {
        platform::Result direitos = Global_Library->DBXConnection.connection().exec(QStringLiteral(
            "SELECT coalesce(tulva_pkg_tulva.get_no_insert(), 0) AS no_insert,"
            "       coalesce(tulva_pkg_tulva.get_no_update(), 0) AS no_update,"
            "       coalesce(tulva_pkg_tulva.get_no_delete(), 0) AS no_delete"));
        NO_Insert = direitos.value(0, 0).toInt() == 1;
        NO_Update = direitos.value(0, 1).toInt() == 1;
        NO_Delete = direitos.value(0, 2).toInt() == 1;
        Main_CDS->open();
    } catch (const std::exception& e) {
        platform::Messages::erro(QString::fromUtf8(e.what()));
        return;
    }
    AtivaDesativaBotoes();
}

bool TCF_EntryGrid7::visivel(QPushButton* botao) const
{
    for (QAction* acao : ToolBar1->actions())
        if (ToolBar1->widgetForAction(acao) == botao) return acao->isVisible();
    return botao->isVisibleTo(const_cast<TCF_EntryGrid7*>(this));
}

void TCF_EntryGrid7::AtivaDesativaBotoes()
{
    B_Novo->setEnabled(!NO_Insert);
    const bool comLinhas = Main_CDS->active() && !Main_CDS->isEmpty();
    if (comLinhas) {
        if (visivel(B_Altera)) B_Altera->setEnabled(true);
        if (visivel(B_Exclui)) B_Exclui->setEnabled(!NO_Delete);
        if (visivel(B_Print)) B_Print->setEnabled(true);
    } else {
        for (QPushButton* botao : {B_Altera, B_Exclui, B_Print})
            if (visivel(botao)) botao->setEnabled(false);
    }
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

} // namespace tulva::cob
