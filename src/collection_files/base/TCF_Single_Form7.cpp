#include "collection_files/base/TCF_Single_Form7.h"

#include "collection_files/base/TtlFiltro.h"
#include "platform/Uncaught.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

namespace tulva::cob {

TtlFiltro* PrimeiroFiltro(QWidget* janela)
{
    return janela ? janela->findChild<TtlFiltro*>() : nullptr;
}

bool LigaItensFiltro(QWidget* janela, QAction* localizar, QAction* limparFiltro)
{
    TtlFiltro* filtro = PrimeiroFiltro(janela);
    if (filtro) {
        QObject::disconnect(localizar, &QAction::triggered, nullptr, nullptr);
        QObject::disconnect(limparFiltro, &QAction::triggered, nullptr, nullptr);
        QObject::connect(localizar, &QAction::triggered, filtro->BtnSearch, &QToolButton::click);
        QObject::connect(limparFiltro, &QAction::triggered, filtro->BtnClear, &QToolButton::click);
    }
    localizar->setVisible(filtro != nullptr);
    localizar->setEnabled(filtro != nullptr);
    limparFiltro->setVisible(localizar->isVisible());
    limparFiltro->setEnabled(localizar->isVisible());
    return filtro != nullptr;
}

TCF_Single_Form7::TCF_Single_Form7(QWidget* parent) : TCF_Global_Form7(parent)
{
    setWindowTitle(QStringLiteral("<coloque um título aqui>"));
    B_Sair = AdicionaBotao(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    connect(B_Sair, &QPushButton::clicked, this, [this] { B_SairClick(); });
    Main_PopupMenu = CriaMenu(QStringLiteral("Main_PopupMenu"));
    Localizar = AdicionaItem(Main_PopupMenu, QStringLiteral("Localizar"), QStringLiteral("Localizar"), Qt::Key_F9);
    LimparFiltro = AdicionaItem(Main_PopupMenu, QStringLiteral("LimparFiltro"), QStringLiteral("Limpar Filtro"), Qt::Key_F10);
    Sair1 = AdicionaItem(Main_PopupMenu, QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::CTRL | Qt::Key_F4));
    connect(Sair1, &QAction::triggered, B_Sair, &QPushButton::click);
    LocalizaFiltro();
}

bool TCF_Single_Form7::LocalizaFiltro() { return LigaItensFiltro(this, Localizar, LimparFiltro); }

void TCF_Single_Form7::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) LocalizaFiltro();
    TCF_Global_Form7::showEvent(event);
}

TCF_Dialog_Form7::TCF_Dialog_Form7(QWidget* parent) : TCF_Global_Form7(parent)
{
    B_OK = AdicionaBotao(QStringLiteral("B_OK"), QStringLiteral("&OK"), QStringLiteral("Confirma a operação"));
    B_Cancela = AdicionaBotao(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), QStringLiteral("Cancelar a operação"));
    connect(B_OK, &QPushButton::clicked, this, [this] { platform::Guarded([this] { B_OKClick(); }); });
    connect(B_Cancela, &QPushButton::clicked, this, [this] { B_CancelaClick(); });
}

} // namespace tulva::cob
