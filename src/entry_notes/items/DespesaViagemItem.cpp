// The item window's trip expenses and remittance note.
#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Novo.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/Connection.h"
#include "platform/DBControls.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QLayout>
#include <QPushButton>
#include <QScopeGuard>

#include <memory>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::items {
namespace {

// The storage remittances (outgoing notes in situation "I" of an order category that remits for
// storage) to the note's supplier (the customer of the same entity) carrying the item's material.
const char* const kSqlPesquisaNotaRemessa = R"(
    SELECT DISTINCT /*PRG #1755*/ ns.nota_saida AS "Nota Saída", ns.data_saida AS "Data Saída"
      FROM tulva_mat.nota_saida ns
      JOIN tulva_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = ns.sequencial_categoria_pedido
      JOIN tulva_fin.cliente cl ON cl.codigo_cliente = ns.codigo_cliente
      JOIN tulva_mat.fornecedor f ON f.id_entidade = cl.id_entidade
     WHERE ns.situacao = 'I' AND cp.remessa_armazenagem = 1 AND f.codigo_fornecedor = CAST(:fornecedor AS numeric)
       AND EXISTS (SELECT 1 FROM tulva_ven.item_saida_produto i
                     JOIN tulva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
                    WHERE i.sequencial_nota_saida = ns.sequencial_nota_saida AND p.codigo_material = CAST(:material AS numeric))
     ORDER BY 2)";
// The same remittances by number: the first, by date, when several match.
const char* const kSqlNotaRemessa = R"(
    SELECT /*PRG #1755*/ ns.sequencial_nota_saida
      FROM tulva_mat.nota_saida ns
      JOIN tulva_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = ns.sequencial_categoria_pedido
      JOIN tulva_fin.cliente cl ON cl.codigo_cliente = ns.codigo_cliente
      JOIN tulva_mat.fornecedor f ON f.id_entidade = cl.id_entidade
     WHERE ns.situacao = 'I' AND cp.remessa_armazenagem = 1 AND f.codigo_fornecedor = CAST(:fornecedor AS numeric)
       AND ns.nota_saida = CASE WHEN CAST(:numero AS varchar) ~ '^[0-9]+$' THEN CAST(CAST(:numero AS varchar) AS numeric) END
       AND EXISTS (SELECT 1 FROM tulva_ven.item_saida_produto i
                     JOIN tulva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
                    WHERE i.sequencial_nota_saida = ns.sequencial_nota_saida AND p.codigo_material = CAST(:material AS numeric))
     ORDER BY ns.data_saida, ns.sequencial_nota_saida
     LIMIT 1)";

} // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::MontaDespesaViagem(platform::FormBuilder& ui)
{
    platform::Area remessa = platform::Area::over(pnlNotaSaida, pnlNotaSaida->layout(), platform::Arrange::Row);
    btnNotaRemessa = remessa.lookupButton(u"btnNotaRemessa"_s);
    ui.on(btnNotaRemessa, [this] { btnNotaRemessaClick(); });
    ui.on(btnDespesa, [this] { btnDespesaClick(); });
    DBEditNotaRemessa->onExit = [this](QWidget&) { edtNotaRemessaExit(); };
    DBEditNotaRemessa->installEventFilter(this);
}

std::pair<QVariant, QVariant> TF_Nota_Entrada_Detalhe_Item_Novo::EmpresaFornecedorDaNota() const
{
    return {valorNota("CODIGO_EMPRESA"), valorNota("CODIGO_FORNECEDOR")};
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnDespesaClick()
{
    const SubJanelasItem& s = SubJanelasItemEntrada();
    if (!MainTable || !s.despesaViagem) return;
    // The item's normal save (every posting rule, its unit); a refusal raises here and no window
    // opens.
    GravaItemDistribuicao();
    const std::unique_ptr<QDialog> tela(s.despesaViagem(*this));
    // Whatever the selection did, the item's lines and their expenses are read again.
    const auto fim = qScopeGuard([this] { ReabreDistribuicao(); });
    if (tela) platform::Dialogs::exec(*tela);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnNotaRemessaClick()
{
    if (!btnNotaRemessa->isEnabled() || !MainTable) return;
    if (DBEditNotaRemessa->isEnabled() && DBEditNotaRemessa->isVisible()) DBEditNotaRemessa->setFocus(Qt::OtherFocusReason);
    frame::TF_PesquisaGlobal2 pesquisa(this);
    QVariant escolhido;
    pesquisa.Open(QString::fromUtf8(kSqlPesquisaNotaRemessa),
                  platform::Params{{u"fornecedor"_s, valorNota("CODIGO_FORNECEDOR")}, {u"material"_s, valorItem("CODIGO_MATERIAL")}}, 1,
                  escolhido, frame::pgWordSearch, 1, 1);
    if (platform::isNull(escolhido)) return;
    if (!MainTable->editing()) MainTable->edit();
    colocaCampo("NOTA_REMESSA", escolhido);
    edtNotaRemessaExit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtNotaRemessaExit()
{
    if (!MainTable || !MainTable->editing()) return;
    const QString numero = DBEditNotaRemessa->text().trimmed();
    if (numero.isEmpty()) {
        colocaCampo("SEQUENCIAL_NOTA_SAIDA", QVariant());
        return;
    }
    const QVariant nota = MainTable->database()->connection().scalar(
        QString::fromUtf8(kSqlNotaRemessa),
        {{u"fornecedor"_s, valorNota("CODIGO_FORNECEDOR")}, {u"numero"_s, numero}, {u"material"_s, valorItem("CODIGO_MATERIAL")}});
    if (platform::isNull(nota)) {
        platform::Messages::informacao(u"Atenção! Nota Remessa não localizada. Por favor verifique."_s);
        colocaCampo("SEQUENCIAL_NOTA_SAIDA", QVariant());
        return;
    }
    colocaCampo("SEQUENCIAL_NOTA_SAIDA", nota);
}

} // namespace tulva::entry_notes::items
