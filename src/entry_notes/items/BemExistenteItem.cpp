// "Detalhes Item Entrada": the existing asset an item takes (its lookup and its code's exit), the
// asset's cost object and location, the apportionment table of the financial distribution, and the
// code row's panels.
#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Novo.h"

#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/Connection.h"
#include "platform/DBControls.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::items {

namespace {

// The assets not written off, by description.
const char* const kSqlPesquisaBem = R"(
    SELECT /*PRG #1755*/ b.descricao AS "Descrição", b.codigo_bem AS "Código"
      FROM tulva_fis.bem b
     WHERE b.data_baixa IS NULL
     ORDER BY b.descricao)";

// The item's asset columns each with the asset's column it takes; the descriptions go to the
// columns the item row shows them in.
constexpr std::pair<const char*, const char*> kColunasBem[] = {
    {"DESCRICAO_BEM", "DESCRICAO"},
    {"ID_BEM", "ID_BEM"},
    {"COMPLEMENTO_BEM", "COMPLEMENTO"},
    {"ID_CATEGORIA_BEM", "ID_CATEGORIA"},
    {"ID_MARCA_BEM", "ID_MARCA_BEM"},
    {"ID_MODELO_BEM", "ID_MODELO_BEM"},
    {"NUMERO_SERIE_BEM", "NUMERO_SERIE"},
    {"VALOR_BASE_DEPRECIACAO_BEM", "VALOR_BASE_DEPRECIACAO"},
    {"VIDA_UTIL_BEM", "VIDA_UTIL"},
    {"TAXA_DEPRECIACAO_BEM", "TAXA_DEPRECIACAO"},
    {"VALOR_DEPRECIACAO_ACUMULADA", "VALOR_DEPRECIACAO_ACUMULADA"},
    {"CODIGO_OBJETO_CUSTO_BEM", "CODIGO_OBJETO_CUSTO"},
    {"ID_LOCAL_BEM", "ID_LOCAL"},
    {"RESPONSAVEL_BEM", "RESPONSAVEL"},
    {"DESCRICAO_CATEGORIA_BEM", "DESC_CATEGORIA"},
    {"CODIGO_MARCA_BEM", "CODIGO_MARCA_BEM"},
    {"DESC_MARCA_BEM", "DESC_MARCA_BEM"},
    {"CODIGO_MODELO_BEM", "CODIGO_MODELO_BEM"},
    {"DESC_MODELO_BEM", "DESC_MODELO_BEM"},
    {"DESCRICAO_OBJETO_CUSTO_BEM", "DESC_OBJETO_CUSTO"},
    {"DESC_LOCAL", "DESC_LOCAL"},
};

} // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::MontaBemExistente()
{
    DBEdit29->onExit = [this](QWidget&) { DBEdit29Exit(); };
    platform::Connect(SpeedButton8, &QPushButton::clicked, this, [this] { SpeedButton8Click(); });
    platform::Connect(SpeedButton7, &QPushButton::clicked, this, [this] { SpeedButton7Click(); });
    platform::Connect(Edit2, &QLineEdit::editingFinished, this, [this] { Edit2Exit(); });
    platform::Connect(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    DBEdit28->onExit = [this](QWidget&) { DBEdit28Exit(); };
    // F3 in these edits clicks their lookups (the window's key filter).
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit29, DBEdit28, DBEdit33, Edit2}) w->installEventFilter(this);
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::EditandoBem() const
{
    return MainTable && MainTable->editing();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton8Click()
{
    DBEdit29->setFocus(Qt::OtherFocusReason);
    frame::TF_PesquisaGlobal2 pesquisa(this);
    QVariant escolhido;
    pesquisa.Open(QString::fromUtf8(kSqlPesquisaBem), 2, escolhido, frame::pgWordSearch, 1, 1);
    if (platform::isNull(escolhido) || !EditandoBem()) return;
    colocaCampo("CODIGO_BEM", escolhido.toString());
    DBEdit29Exit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit29Exit()
{
    const QVariant codigo = valorItem("CODIGO_BEM");
    if (platform::isNull(codigo)) return;
    Q_Bem->close();
    Q_Bem->bind(u"codigo_bem"_s, codigo.toString()).open();
    if (Q_Bem->isEmpty() || !EditandoBem()) return;
    // Every column as the asset holds it, Null included: an asset without brand, model, category,
    // cost object or location leaves those columns empty.
    for (const auto& [coluna, doBem] : kColunasBem) colocaCampo(coluna, Q_Bem->field(QString::fromLatin1(doBem)).value());
}

QVariant TF_Nota_Entrada_Detalhe_Item_Novo::PesquisaObjetoCustoAtivo()
{
    frame::TF_PesquisaGlobal2 pesquisa(this);
    QVariant escolhido;
    pesquisa.Open(u"SELECT /*PRG #1755*/ descricao AS \"Objeto Custo\", codigo_objeto_custo AS \"Código\" "
                  u"FROM tulva_ger.objeto_custo WHERE ativo = 1 ORDER BY descricao"_s,
                  2, escolhido, frame::pgWordSearch, 1, 1);
    return escolhido;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton7Click()
{
    DBEdit23->setFocus(Qt::OtherFocusReason);
    const QVariant escolhido = PesquisaObjetoCustoAtivo();
    if (platform::isNull(escolhido) || !EditandoBem()) return;
    colocaCampo("CODIGO_OBJETO_CUSTO_BEM", escolhido.toLongLong());
    DBEdit23->reload();
    if (DBEdit23->onExit) DBEdit23->onExit(*SpeedButton7);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit28Exit()
{
    const QVariant local = valorItem("ID_LOCAL_BEM");
    if (platform::isNull(local)) return;
    colocaCampo("DESC_LOCAL", frame::BuscaValor(MainTable->database()->connection(), u"tulva_fis.local"_s, u"descricao"_s,
                                                u"id_local"_s, local));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edit2Exit()
{
    const QString codigo = Edit2->text().trimmed();
    if (codigo.isEmpty()) return;
    Label29->setText(frame::BuscaValor(MainTable->database()->connection(), u"tulva_ger.tabela_rateio"_s, u"descricao"_s,
                                       u"id_tabela_rateio"_s, codigo)
                         .toString());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton2Click()
{
    // The table's code is a number before anything is stored: a wrong one stores nothing.
    const QString codigo = Edit2->text().trimmed();
    std::optional<qlonglong> tabela;
    if (!codigo.isEmpty()) {
        bool numero = false;
        const qlonglong id = codigo.toLongLong(&numero);
        if (!numero) throw platform::Error(u"'%1' não é um valor inteiro válido"_s.arg(codigo));
        if (platform::Messages::padrao(u"Deseja incluir a Distribuição Financeira com base na Tabela "_s + Label29->text() + u"?"_s,
                                       QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes)
            tabela = id;
    }
    // The item's normal save (its posting rules); the table's lines are written in that save's unit,
    // after the item's row, so a refused save writes neither.
    rateioPendente_ = tabela;
    const auto desfaz = qScopeGuard([this] { rateioPendente_.reset(); });
    GravaItemDistribuicao();
    if (tabela) ReabreDistribuicao();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AplicaRateioPendente()
{
    if (!rateioPendente_) return;
    MainTable->database()->connection().execute(
        u"CALL /*PRG #1755*/ tulva_ger_pkg_tabela_rateio_item.incluir_distribuicao_entrada(CAST(:tabela AS numeric), "
        u"CAST(:almoxarifado AS numeric), CAST(:material AS numeric), CAST(:nota AS numeric))"_s,
        {{u"tabela"_s, *rateioPendente_},
         {u"almoxarifado"_s, valorItem("CODIGO_ALMOXARIFADO")},
         {u"material"_s, valorItem("CODIGO_MATERIAL")},
         {u"nota"_s, valorNota("SEQUENCIAL_NOTA_ENTRADA")}});
}

void TF_Nota_Entrada_Detalhe_Item_Novo::PosicionaPaineisCodigo()
{
    const bool remessa = detalhe_.FlagsItens().registraRetornoRemessa;
    pnlNotaSaida->setVisible(remessa);
    // Each panel starts where the one it follows ends: the product code, the remittance note when
    // shown, the manufacturer's code, the direct application.
    auto* linha = qobject_cast<QBoxLayout*>(pnlCodigo->layout());
    if (!linha) return;
    linha->setSpacing(0);
    int lugar = linha->indexOf(pnlCodigoProduto);
    for (QWidget* painel : {pnlNotaSaida, pnlFabricante, pnlAplicacaoDireta}) {
        linha->removeWidget(painel);
        linha->insertWidget(++lugar, painel);
    }
}

} // namespace tulva::entry_notes::items
