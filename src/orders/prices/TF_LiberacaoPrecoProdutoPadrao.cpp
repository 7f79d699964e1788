// "Produtos Padrão": the default products of the release sheet.
#include "orders/prices/TF_LiberacaoPrecoProdutoPadrao.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Connection.h"
#include "platform/DBGrid.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QPushButton>

namespace tulva::orders::prices {

using namespace Qt::StringLiterals;

namespace {

// Lists the default products of the release sheet and lets the user add or remove them, one row at
// a time. Recarrega runs the query that fills the read-only grid, first from FormShow and again
// after each insert or delete, because those statements go straight to the connection and not
// through the grid's query. A product to add comes from the global search as a code, and the row
// to delete is the grid's current one, found by its id. The query sorts codes by their number, and
// nullif turns an empty result into null, since an empty text cannot be cast to numeric.
const char* const kSqlProdutosPadrao = R"(
SELECT pp.id_liberacao_preco_produto, pp.sequencial_produto, p.codigo_produto, p.descricao
  FROM tulva_ven.liberacao_preco_produto pp
  JOIN tulva_ven.produto p ON p.sequencial_produto = pp.sequencial_produto
 ORDER BY CAST(nullif(tulva.so_numero(CAST(p.codigo_produto AS varchar)), '') AS numeric), pp.id_liberacao_preco_produto)";

} // namespace

TF_LiberacaoPrecoProdutoPadrao::TF_LiberacaoPrecoProdutoPadrao(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(u"F_LiberacaoPrecoProdutoPadrao"_s);
    setWindowTitle(u"Produtos Padrão"_s);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    Q_ProdutosPadrao = ui.query(u"Q_ProdutosPadrao"_s, QString::fromUtf8(kSqlProdutosPadrao));
    platform::Area corpo = ui.area(Corpo, platform::Arrange::Row);
    // The grid shows only code and description; the id stays in the query because B_ExcluiClick
    // reads it from the current row.
    DBGrid1 = corpo.grid(u"DBGrid1"_s, ui.source(u"DS_ProdutosPadrao"_s, Q_ProdutosPadrao),
                         {{u"CODIGO_PRODUTO"_s, u"Produto"_s}, {u"DESCRICAO"_s, u"Descrição"_s, 320}}, platform::grow());
    DBGrid1->setReadOnly(true);
    platform::Area lado = corpo.nested(platform::Arrange::Column);
    B_Adiciona = lado.button(u"B_Adiciona"_s, u"Adiciona"_s);
    B_Exclui = lado.button(u"B_Exclui"_s, u"Exclui"_s);
    lado.stretch();
    ui.on(B_Adiciona, [this] { B_AdicionaClick(); });
    ui.on(B_Exclui, [this] { B_ExcluiClick(); });
    resize(560, 420);
}

void TF_LiberacaoPrecoProdutoPadrao::FormShow()
{
    TF_Single_Form5::FormShow();
    Recarrega();
}

void TF_LiberacaoPrecoProdutoPadrao::Recarrega()
{
    Q_ProdutosPadrao->close();
    Q_ProdutosPadrao->open();
}

void TF_LiberacaoPrecoProdutoPadrao::B_AdicionaClick()
{
    // Stays null when there is no search window or nothing is picked, and the method then ends
    // without inserting.
    QVariant codigo;
    // The NOT EXISTS leaves products already in the list out of the search; AdicionaProduto does
    // not test for them itself.
    if (frame::F_PesquisaGlobal5)
        frame::F_PesquisaGlobal5->Open(uR"(
SELECT p.codigo_produto AS "Código", p.descricao AS "Descrição"
  FROM tulva_ven.produto p
 WHERE NOT EXISTS (SELECT 1 FROM tulva_ven.liberacao_preco_produto pp WHERE pp.sequencial_produto = p.sequencial_produto))"_s,
                                       platform::Params{}, 1, codigo, {}, frame::pgWordSearch, 1, 2);
    if (platform::isNull(codigo)) return;
    AdicionaProduto(codigo);
}

void TF_LiberacaoPrecoProdutoPadrao::AdicionaProduto(const QVariant& codigo)
{
    platform::Connection& banco = frame::DataModule_Library->Data_Base.connection();
    // INSERT from a SELECT turns the code into the product's sequencial_produto in one statement.
    // A code that matches no product inserts no row. Both sides are compared as text, so the
    // column's own type does not matter.
    banco.execute(uR"(
INSERT INTO tulva_ven.liberacao_preco_produto (id_liberacao_preco_produto, sequencial_produto)
SELECT CAST(:id AS numeric), p.sequencial_produto
  FROM tulva_ven.produto p
 WHERE CAST(p.codigo_produto AS varchar) = CAST(:codigo AS varchar))"_s,
                  {{u"id"_s, frame::ProximoSequencial(banco, u"TULVA_VEN.SQ_LIBERACAO_PRECO_PRODUTO"_s)},
                   {u"codigo"_s, platform::textOf(codigo)}});
    Recarrega();
}

void TF_LiberacaoPrecoProdutoPadrao::B_ExcluiClick()
{
    // Without a current row there is no id to delete by, so the question is not even asked.
    if (!Q_ProdutosPadrao->active() || Q_ProdutosPadrao->isEmpty()) return;
    if (platform::Messages::padrao(u"Deseja excluir registro?"_s, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    frame::DataModule_Library->Data_Base.connection().execute(
        u"DELETE FROM tulva_ven.liberacao_preco_produto WHERE id_liberacao_preco_produto = :id"_s,
        {{u"id"_s, Q_ProdutosPadrao->field(u"ID_LIBERACAO_PRECO_PRODUTO"_s).value()}});
    Recarrega();
}

} // namespace tulva::orders::prices
