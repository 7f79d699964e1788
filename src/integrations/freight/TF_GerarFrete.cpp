// "Gerar Frete": a load's freight bills in one step.
#include "integrations/freight/TF_GerarFrete.h"

#include "integrations/freight/PesquisasFrete.h"
#include "integrations/freight/TF_Fretes_CTRC.h"

#include "frame/ClausulaIn.h"
#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/DBControls.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QShortcut>

namespace tulva::integrations::freight {

using namespace Qt::StringLiterals;
using platform::Arrange;
using platform::at;

namespace {

// The weight and item count of the chosen notes that are neither cancelled nor returned.
const char* const kSqlPeso = R"(
SELECT coalesce(sum(i.peso), 0) AS peso_nota, coalesce(sum(i.quantidade), 0) AS qtde_itens
  FROM tulva_ven.item_saida_produto i
  JOIN tulva_mat.nota_saida n ON n.sequencial_nota_saida = i.sequencial_nota_saida
 WHERE i.sequencial_nota_saida = ANY (CAST(:notas AS numeric[]))
   AND coalesce(n.situacao, ' ') NOT IN ('C', 'R'))";

// The orders of the romaneio under key 0: carrier, order, client, the order's freight and gross
// weight, with the totals over the orders. A line with boxes weighs each box with its lot's tare
// (else the product's packs, packaging and production tare); one without weighs its weight plus
// that tare per unit invoiced; a product classified 'CCO' weighs net.
const char* const kSqlFreteAutomatico = R"(
SELECT r.sequencial_transportadora, p.sequencial_pedido, p.numero_pedido, c.razao_social AS nome_cliente, c.cidade, c.uf,
       max(coalesce(p.valor_frete, 0)) AS valor_frete, sum(l.peso) AS peso_bruto,
       count(*) OVER () AS quantidade_pedido, sum(sum(l.peso)) OVER () AS peso_bruto_total,
       sum(max(coalesce(p.valor_frete, 0))) OVER () AS valor_frete_total
  FROM tulva_ven.romaneio r
  JOIN tulva_ven.item_romaneio ir ON ir.sequencial_romaneio = r.sequencial_romaneio
  JOIN tulva_ven.pedido p ON p.sequencial_pedido = ir.sequencial_pedido
  LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
  JOIN (SELECT ip.sequencial_pedido,
               CASE WHEN EXISTS (SELECT 1 FROM tulva_ven.item_pedido_lote x WHERE x.sequencial_item_pedido = ip.sequencial_item_pedido)
                    THEN (SELECT sum(coalesce(x.peso, 0)
                                     + CASE WHEN pr.tipo_classificacao = 'CCO' THEN 0
                                            WHEN coalesce(le.tara_total, 0) <> 0 THEN le.tara_total
                                            ELSE coalesce(pr.embalagem_individual, 0) * coalesce(pr.quantidade_embalagem, 0)
                                                 + coalesce(em.peso, 0) + coalesce(pr.tara_producao, 0) END)
                            FROM tulva_ven.item_pedido_lote x
                            LEFT JOIN tulva_pcp.lote_entrada le ON le.id_lote_entrada = x.id_lote
                           WHERE x.sequencial_item_pedido = ip.sequencial_item_pedido)
                    ELSE coalesce(ip.quantidade_peso, 0)
                         + CASE WHEN pr.tipo_classificacao = 'CCO' THEN 0
                                ELSE (coalesce(pr.embalagem_individual, 0) * coalesce(pr.quantidade_embalagem, 0)
                                      + coalesce(em.peso, 0) + coalesce(pr.tara_producao, 0)) * coalesce(ip.quantidade_faturar, 0) END
               END AS peso
          FROM tulva_ven.item_pedido ip
          JOIN tulva_ven.produto pr ON pr.sequencial_produto = ip.sequencial_produto
          LEFT JOIN tulva_ven.embalagem em ON em.codigo_embalagem = pr.codigo_embalagem) l
    ON l.sequencial_pedido = p.sequencial_pedido
 WHERE r.sequencial_romaneio = :romaneio
   AND p.sequencial_pedido IN (SELECT ci.numero FROM tulva.clausula_in ci WHERE ci.chave = 0)
 GROUP BY r.sequencial_transportadora, p.sequencial_pedido, p.numero_pedido, c.razao_social, c.cidade, c.uf
 ORDER BY p.numero_pedido)";

// The chosen notes are not among the arguments: GerarFrete writes them under key 1 just before the
// call. The casts give each argument a definite type even when null is bound, as happens for an
// absent sender, price or nature.
const char* const kSqlGerarFrete = R"(
CALL tulva_pec_pkg_frete_ctrc.gerar_frete(CAST(:sequencial_romaneio AS numeric), CAST(:id_entidade_remetente AS numeric),
     CAST(:id_preco_frete AS numeric), CAST(:id_natureza_carga AS numeric), CAST(:quem_paga AS numeric),
     CAST(:observacao AS varchar), CAST(:sequencial_transportadora AS numeric), CAST(:considerar_peso AS numeric),
     CAST(:valor_frete AS numeric), CAST(:peso_nota AS numeric), CAST(:tipo_frete AS numeric)))";

// The number boxes made here start at 0, which the exits and nuloOuValor read as nothing entered.
platform::TNumEdit* numero(platform::Area& area, const QString& nome, int casas, platform::Place onde)
{
    auto* e = area.make<platform::TNumEdit>(nome, {}, onde);
    e->Decimals = casas;
    e->setValue(0);
    e->setMaximumWidth(110);
    return e;
}

// The carriers that take a subcontracting observation, searched by a word of their name.
const char* const kSqlPesquisaTransportadoras = R"(
    SELECT t.sequencial_transportadora AS "Código", t.razao_social AS "Razão Social", t.cgc AS "CNPJ"
      FROM tulva_ven.transportadora t
     WHERE t.aceita_obs_subcontrato = 1 AND upper(t.razao_social) LIKE :wordsearch
     ORDER BY t.razao_social)";

// Zero stands for an empty box, so it reaches the procedure as null: a price code of 0 becomes
// null and 12 stays 12. The null carries the double type, so the parameter has the same type in
// both cases.
QVariant nuloOuValor(double v) { return v == 0 ? QVariant(QMetaType::fromType<double>()) : QVariant(v); }

} // namespace

// Builds the manual and the automatic group alike, since the choice between them depends on a
// company parameter that Prepara reads when the form is shown.
TF_GerarFrete::TF_GerarFrete(platform::Connection& banco, const CargaGerarFrete& carga, QWidget* parent)
    : TF_Single_Form(parent), banco_(banco), carga_(carga)
{
    setObjectName(u"F_GerarFrete"_s);
    setWindowTitle(u"Gerar Frete"_s);
    platform::FormBuilder ui(this);
    B_GerarFrete = AdicionaBotao(u"B_GerarFrete"_s, u"Gerar Frete"_s, {}, B_Sair);
    platform::Area corpo = ui.area(Corpo, Arrange::Column);

    platform::Area remetente = corpo.group(u"gbRemetente"_s, u"Remetente"_s, Arrange::Grid);
    remetente.label(u"lblEntidade"_s, u"Entidade"_s, at(0, 0));
    edRemetente = numero(remetente, u"edRemetente"_s, 0, at(0, 1));
    lblNomeRemetente = remetente.label(u"lblNomeRemetente"_s, {}, at(0, 2));
    lblUfRemetente = remetente.label(u"lblUfRemetente"_s, {}, at(0, 3));
    remetente.stretchColumn(2);

    platform::Area manual = corpo.group(u"gbManual"_s, u"Composição do Frete"_s, Arrange::Grid);
    gbManual = manual.as<QGroupBox>();
    manual.label(u"lblPrecoFrete"_s, u"Preço Frete"_s, at(0, 0));
    edPreco = numero(manual, u"edPreco"_s, 0, at(0, 1));
    lblPreco = manual.label(u"lblPreco"_s, {}, at(0, 2));
    manual.label(u"lblTipo"_s, u"Tipo Frete"_s, at(0, 3));
    lblTipoPreco = manual.label(u"lblTipoPreco"_s, {}, at(0, 4));
    manual.label(u"lblValorTonelada"_s, u"Valor / Tonelada"_s, at(1, 0));
    edValorTonelada = numero(manual, u"edValorTonelada"_s, 2, at(1, 1));
    manual.label(u"lblNatManual"_s, u"Natureza Carga"_s, at(2, 0));
    edNaturezaManual = numero(manual, u"edNaturezaManual"_s, 0, at(2, 1));
    lblNaturezaManual = manual.label(u"lblNaturezaManual"_s, {}, at(2, 2, 1, 3));
    manual.label(u"lblPesoNotas"_s, u"Peso Notas"_s, at(3, 0));
    edPesoNotas = numero(manual, u"edPesoNotas"_s, 3, at(3, 1));
    // Read-only because Prepara fills it. The weight the user may change is the one in the next
    // row, which starts with the same value and goes to the procedure as a separate argument.
    edPesoNotas->setReadOnly(true);
    manual.label(u"lblConsiderarPeso"_s, u"Considerar Peso"_s, at(4, 0));
    edConsiderarPeso = numero(manual, u"edConsiderarPeso"_s, 3, at(4, 1));
    manual.label(u"lblQtdeItens"_s, u"Qtde Itens"_s, at(5, 0));
    edQtdeItens = numero(manual, u"edQtdeItens"_s, 3, at(5, 1));
    edQtdeItens->setReadOnly(true);
    manual.label(u"lblTransp"_s, u"Transportadora"_s, at(6, 0));
    // A plain text box, unlike the other code boxes: its content has to be parsed wherever it is
    // used, and it can be blank, which GerarFrete refuses.
    edTransportadora = manual.lineEdit(u"edTransportadora"_s, {}, at(6, 1));
    edTransportadora->setMaximumWidth(110);
    lblTransportadora = manual.label(u"lblTransportadora"_s, {}, at(6, 2, 1, 3));
    platform::Area paga = manual.nested(Arrange::Row, at(7, 1, 1, 4));
    rbPago = paga.radio(u"rbPago"_s, u"Pago"_s);
    rbAPagar = paga.radio(u"rbAPagar"_s, u"A Pagar"_s);
    paga.stretch();
    manual.stretchColumn(2);

    platform::Area automatico = corpo.group(u"gbAutomatico"_s, u"Composição do Frete"_s, Arrange::Grid);
    gbAutomatico = automatico.as<QGroupBox>();
    automatico.label(u"lblTipoFrete"_s, u"Tipo Frete"_s, at(0, 0));
    platform::Area tipos = automatico.nested(Arrange::Row, at(0, 1, 1, 2));
    rbCarne = tipos.radio(u"rbCarne"_s, u"Carne"_s);
    rbFarinha = tipos.radio(u"rbFarinha"_s, u"Farinha"_s);
    rbSebo = tipos.radio(u"rbSebo"_s, u"Sebo"_s);
    tipos.stretch();
    automatico.label(u"lblNatAuto"_s, u"Natureza Carga"_s, at(1, 0));
    edNaturezaAutomatica = numero(automatico, u"edNaturezaAutomatica"_s, 0, at(1, 1));
    lblNaturezaAutomatica = automatico.label(u"lblNaturezaAutomatica"_s, {}, at(1, 2));
    automatico.stretchColumn(2);

    platform::Area obs = corpo.group(u"gbObservacoes"_s, u"Observações"_s, Arrange::Column);
    mmObservacao = obs.make<QPlainTextEdit>(u"mmObservacao"_s);
    mmObservacao->setFixedHeight(70);
    platform::Area botoes = obs.nested(Arrange::Row);
    B_ObservacaoPadrao = botoes.button(u"B_ObservacaoPadrao"_s, u"Insere Observação Padrão (F8)"_s);
    B_ObservacaoTransporte = botoes.button(u"B_ObservacaoTransporte"_s, u"Insere Observação de Transporte"_s);
    botoes.stretch();

    // The memo holds at most 200 characters.
    ui.on(mmObservacao, &QPlainTextEdit::textChanged, [this] {
        // The texts of the two observation buttons pass through here too, because setPlainText
        // raises textChanged: 230 characters end as the first 200. The blocker keeps the cut from
        // entering this handler again, and the cursor is moved because replacing the text puts it
        // at the start.
        if (mmObservacao->toPlainText().size() <= 200) return;
        QSignalBlocker bloqueio(mmObservacao);
        mmObservacao->setPlainText(mmObservacao->toPlainText().left(200));
        mmObservacao->moveCursor(QTextCursor::End);
    });
    // F8 in the memo inserts the standard observation.
    auto* f8 = new QShortcut(QKeySequence(Qt::Key_F8), mmObservacao, nullptr, nullptr, Qt::WidgetShortcut);
    ui.on(f8, &QShortcut::activated, [this] { ObservacaoPadrao(); });
    ui.on(B_GerarFrete, [this] { GerarFrete(); });
    ui.on(B_ObservacaoPadrao, [this] { ObservacaoPadrao(); });
    ui.on(B_ObservacaoTransporte, [this] { ObservacaoTransporte(); });
    // Setting a value from code does not raise editingFinished, so Prepara and the lookups call
    // these exits themselves.
    ui.on(edRemetente, &QLineEdit::editingFinished, [this] { RemetenteExit(); });
    ui.on(edPreco, &QLineEdit::editingFinished, [this] { PrecoExit(); });
    ui.on(edNaturezaManual, &QLineEdit::editingFinished, [this] { NaturezaExit(edNaturezaManual, lblNaturezaManual); });
    ui.on(edNaturezaAutomatica, &QLineEdit::editingFinished,
          [this] { NaturezaExit(edNaturezaAutomatica, lblNaturezaAutomatica); });
    ui.on(edTransportadora, &QLineEdit::editingFinished, [this] { TransportadoraExit(); });
    // The casts bring the boxes to one pointer type, without which the braced list has no type to
    // deduce. A box left out of this list would not answer F3.
    for (QWidget* caixa : {static_cast<QWidget*>(edRemetente), static_cast<QWidget*>(edPreco),
                           static_cast<QWidget*>(edNaturezaManual), static_cast<QWidget*>(edNaturezaAutomatica),
                           static_cast<QWidget*>(edTransportadora)})
        caixa->installEventFilter(this);
    resize(560, 536);
}

void TF_GerarFrete::FormShow()
{
    // Running the preparation again on a later show would overwrite what the user has typed since.
    if (!preparado_) Prepara();
}

// Reads the mode first, then the figures that belong to it: the weight of the notes in manual
// mode, the totals of the romaneio's orders in automatic mode. After that it shows one group,
// chooses who pays and fixes the sender.
void TF_GerarFrete::Prepara()
{
    preparado_ = true;
    automatico_ = banco_.scalar(u"SELECT coalesce(calcula_frete_automatico, 0) FROM tulva_ven.parametros WHERE codigo_empresa = :empresa"_s,
                                {{u"empresa"_s, carga_.empresa}})
                      .toInt()
                  != 0;
    // Stays checked in manual mode, where the three options are hidden, so GerarFrete then sends
    // type 1.
    rbCarne->setChecked(true);
    QVariantList notas;
    QVariantList pedidos;
    // Each entry pairs a note with its order: the notes go to the weight query, the orders to key
    // 0. An order listed twice does not double the totals, since the query tests membership with
    // IN.
    for (const auto& [nota, pedido] : carga_.notas) {
        notas << nota;
        pedidos << pedido;
    }
    // Sums without GROUP BY return one row even when no note qualifies, and coalesce turns the
    // empty sums into 0, so row 0 can be read without a test. The item count comes from here in
    // both modes.
    const platform::Result peso = banco_.exec(QString::fromUtf8(kSqlPeso), {{u"notas"_s, platform::arrayLiteral(notas)}});
    edQtdeItens->setValue(peso.value(0, 1).toDouble());
    if (automatico_) {
        // Rows left under key 0 by an earlier use would join this load's orders in the query's IN
        // list, so the key is emptied first.
        frame::LimpaClausulaIn(banco_, 0);
        frame::GravaClausulaInNumeros(banco_, 0, pedidos);
        // Gives one row per order, with the totals repeated on each, so row 0 is enough: orders
        // weighing 100 and 250 both show 350 in column 9. The freight is taken as the maximum
        // within an order because the joins repeat it per line: 80 on three lines counts as 80,
        // not 240.
        const platform::Result a = banco_.exec(QString::fromUtf8(kSqlFreteAutomatico), {{u"romaneio"_s, carga_.romaneio}});
        if (a.rowCount()) {
            edPesoNotas->setValue(a.value(0, 9).toDouble());
            edConsiderarPeso->setValue(a.value(0, 9).toDouble());
            // In automatic mode this box holds the orders' total freight, not a value per tonne.
            // It is hidden then, and GerarFrete sends it as valor_frete.
            edValorTonelada->setValue(a.value(0, 10).toDouble());
            // The carrier is the romaneio's, and its box is hidden in this mode. A null carrier
            // leaves the box blank, and GerarFrete then stops with an error before writing.
            edTransportadora->setText(platform::isNull(a.value(0, 0)) ? QString() : platform::textOf(a.value(0, 0)));
            TransportadoraExit();
        }
    } else {
        edPesoNotas->setValue(peso.value(0, 0).toDouble());
        edConsiderarPeso->setValue(peso.value(0, 0).toDouble());
    }
    // Hiding a group does not take its boxes out of use: in automatic mode the weights, the
    // freight and the carrier are still read from the manual group.
    gbManual->setVisible(!automatico_);
    gbAutomatico->setVisible(automatico_);
    // The window is as high as with both groups, less the hidden one.
    resize(width(), 536 - (automatico_ ? gbManual : gbAutomatico)->sizeHint().height());
    (carga_.freteRomaneio.toString().trimmed() == u"E" ? rbPago : rbAPagar)->setChecked(true);

    // The company's own entity sends the goods, when it has one.
    const QVariant propria = banco_.scalar(u"SELECT min(e.id_entidade) FROM tulva_ven.entidade e "
                                           "  JOIN tulva_fis.empresa em ON em.cgc = e.cpf_cnpj "
                                           " WHERE em.codigo_empresa = :empresa"_s,
                                           {{u"empresa"_s, carga_.empresa}});
    // When several entities carry the company's CNPJ, the query has picked the lowest id. Null
    // means there is none, and the sender's box stays open for the user.
    if (!platform::isNull(propria)) {
        edRemetente->setValue(propria.toDouble());
        RemetenteExit();
        edRemetente->setEnabled(false);
        QPalette p = edRemetente->palette();
        p.setColor(QPalette::Base, palette().color(QPalette::Button));
        edRemetente->setPalette(p);
    }
}

void TF_GerarFrete::RemetenteExit()
{
    if (edRemetente->Value() == 0) {
        lblNomeRemetente->clear();
        lblUfRemetente->clear();
        return;
    }
    // The state is found through the client tied to the entity, then the client's postal code and
    // city. A missing link gives an empty state while the name still shows. LIMIT 1 keeps the
    // subquery to a single value when several clients share the entity.
    const platform::Result r = banco_.exec(u"SELECT e.nome, (SELECT ci.uf FROM tulva_fin.cliente c "
                                           "                   JOIN tulva_fin.cep ce ON ce.cep = c.cep "
                                           "                   JOIN tulva_fin.cidade ci ON ci.codigo_cidade = ce.codigo_cidade "
                                           "                  WHERE c.id_entidade = e.id_entidade LIMIT 1) "
                                           "  FROM tulva_ven.entidade e WHERE e.id_entidade = :id"_s,
                                           {{u"id"_s, edRemetente->Value()}});
    lblNomeRemetente->setText(r.rowCount() ? r.value(0, 0).toString() : QString());
    lblUfRemetente->setText(r.rowCount() ? r.value(0, 1).toString() : QString());
}

void TF_GerarFrete::PrecoExit()
{
    // No price means nothing derived from one: both labels are emptied and the value per tonne
    // returns to 0.
    if (edPreco->Value() == 0) {
        lblPreco->clear();
        lblTipoPreco->clear();
        edValorTonelada->setValue(0);
        return;
    }
    // A price of another company is not this load's.
    const platform::Result r = banco_.exec(u"SELECT p.complemento_cidade, "
                                           "       CASE p.tipo_frete WHEN 1 THEN 'CARNE' WHEN 2 THEN 'FARINHA' WHEN 3 THEN 'SEBO' END, "
                                           "       p.valor_frete "
                                           "  FROM tulva_pec.preco_frete p WHERE p.id_preco_frete = :id AND p.codigo_empresa = :empresa"_s,
                                           {{u"id"_s, edPreco->Value()}, {u"empresa"_s, carga_.empresa}});
    // A price whose complemento_cidade is empty is refused like one that does not exist, since
    // that text is what the label shows. The row count is tested first, so no value is read from
    // an empty result.
    if (r.rowCount() == 0 || r.value(0, 0).toString().isEmpty()) {
        lblPreco->clear();
        platform::Messages::erro(u"Código preço frete inválido!"_s);
        edPreco->setFocus();
        return;
    }
    lblPreco->setText(r.value(0, 0).toString());
    lblTipoPreco->setText(r.value(0, 1).toString());
    // Replaces a value typed earlier. The user can still change it afterwards, and GerarFrete
    // sends what the box holds, not the price's own value.
    edValorTonelada->setValue(r.value(0, 2).toDouble());
}

// Serves the nature boxes of both modes, each passed in with its label. It fills in the
// description and leaves the code as typed.
void TF_GerarFrete::NaturezaExit(platform::TNumEdit* box, QLabel* descricao)
{
    if (box->Value() == 0) {
        descricao->clear();
        return;
    }
    descricao->setText(frame::BuscaValor(banco_, u"tulva_pec.natureza_carga"_s, u"descricao"_s, u"id_natureza_carga"_s,
                                         box->Value())
                           .toString());
}

void TF_GerarFrete::TransportadoraExit()
{
    const QString codigo = edTransportadora->text().trimmed();
    // Cleared before anything else so that the former carrier's answer does not carry over to a
    // blank or unknown one. The field has three states: Null for no known carrier, 0 for one that
    // refuses the observation, and another value for one that takes it.
    aceitaObservacao_ = QVariant();
    if (codigo.isEmpty() || codigo == u"0") {
        lblTransportadora->clear();
        return;
    }
    // Text that is not a number is bound as null and matches no carrier: the label is emptied and
    // the permission stays Null.
    const std::optional<double> n = platform::parseDecimal(codigo);
    const platform::Result r = banco_.exec(u"SELECT razao_social, coalesce(aceita_obs_subcontrato, 0) FROM tulva_ven.transportadora "
                                           " WHERE sequencial_transportadora = :codigo"_s,
                                           {{u"codigo"_s, n ? QVariant(*n) : QVariant(QMetaType::fromType<double>())}});
    lblTransportadora->setText(r.rowCount() ? r.value(0, 0).toString() : QString());
    if (r.rowCount()) aceitaObservacao_ = r.value(0, 1);
}

void TF_GerarFrete::ObservacaoPadrao()
{
    const QString padrao = banco_.scalar(u"SELECT observacao_ctrc FROM tulva_ven.parametros WHERE codigo_empresa = :empresa"_s,
                                         {{u"empresa"_s, carga_.empresa}})
                               .toString();
    if (padrao.trimmed().isEmpty()) {
        platform::Messages::erro(u"Observação não cadastrada"_s);
        return;
    }
    // Replaces the whole memo, whereas ObservacaoTransporte adds to it. Used second, the standard
    // observation therefore wipes out the transport one; used first, both are kept within the
    // memo's limit.
    mmObservacao->setPlainText(padrao);
}

void TF_GerarFrete::ObservacaoTransporte()
{
    const QString codigo = edTransportadora->text().trimmed();
    if (codigo.isEmpty() || codigo == u"0") {
        platform::Messages::advertencia(u"Informe a Transportadora!"_s);
        edTransportadora->setFocus();
        return;
    }
    // Null is tested first because toInt would read it as 0 and refuse. The refusal thus needs a
    // carrier that was found and whose flag is 0.
    if (!aceitaObservacao_.isNull() && aceitaObservacao_.toInt() == 0) {
        platform::Messages::informacao(u"Observação não permitida para esta Transportadora! "_s);
        edTransportadora->setFocus();
        return;
    }
    const platform::Result r = banco_.exec(u"SELECT marca_veiculo, placa_veiculo, uf_placa FROM tulva_ven.romaneio "
                                           " WHERE sequencial_romaneio = :romaneio"_s,
                                           {{u"romaneio"_s, carga_.romaneio}});
    // Gives an empty text when the romaneio has no row, so the sentence is still built, with its
    // gaps left for the user to fill.
    const auto campo = [&r](int c) { return r.rowCount() ? r.value(0, c).toString() : QString(); };
    // The fixed words alone take 74 characters, so when the memo already holds more than 126 the
    // sentence loses its end to the limit of 200. The carrier's name, make and plate bring that
    // point forward.
    mmObservacao->setPlainText(mmObservacao->toPlainText() + u"TRANSPORTE SUBCONTRATADO COM "_s + lblTransportadora->text()
                               + u", PROPRIETARIA DO VEICULO MARCA "_s + campo(0) + u", PLACA "_s + campo(1) + u", UF "_s + campo(2));
}

// Checks the carrier, gathers the notes, writes them and calls the procedure in one transaction,
// then opens the register. An exception on the way skips the steps after it, accept included, so
// the window is not closed as if the bills had been made.
void TF_GerarFrete::GerarFrete()
{
    // The carrier is a number: an empty box is refused before anything is written.
    const QString transportadora = edTransportadora->text().trimmed();
    const std::optional<double> codigoTransportadora = platform::parseDecimal(transportadora);
    if (!codigoTransportadora) throw platform::Error(u"'%1' não é um valor válido"_s.arg(transportadora));
    QVariantList notas;
    for (const auto& nota : carga_.notas) notas << nota.first;
    // The numbers are the ones PrecoExit's query translates: 1 for Carne, 2 for Farinha, 3 for
    // Sebo. Carne is also the result when neither of the other two is checked.
    int tipo = rbSebo->isChecked() ? 3 : rbFarinha->isChecked() ? 2 : 1;
    // Each mode has its own nature box, and the one in the hidden group must not be sent.
    const double natureza = automatico_ ? edNaturezaAutomatica->Value() : edNaturezaManual->Value();
    {
        // The notes under key 1 and the procedure in one unit on this connection: a refusal of
        // the procedure leaves neither bills nor the key's rows.
        platform::Transaction t(banco_);
        // Notes left under key 1 by an earlier run would otherwise be mixed with this load's. The
        // clearing belongs to the transaction too, so a failure undoes it along with the rest.
        frame::LimpaClausulaIn(banco_, 1);
        frame::GravaClausulaInNumeros(banco_, 1, notas);
        banco_.execute(QString::fromUtf8(kSqlGerarFrete),
                       {{u"sequencial_romaneio"_s, carga_.romaneio},
                        {u"id_entidade_remetente"_s, nuloOuValor(edRemetente->Value())},
                        {u"id_preco_frete"_s, nuloOuValor(edPreco->Value())},
                        {u"id_natureza_carga"_s, nuloOuValor(natureza)},
                        {u"quem_paga"_s, rbPago->isChecked() ? 0 : 1},
                        {u"observacao"_s, mmObservacao->toPlainText()},
                        {u"sequencial_transportadora"_s, *codigoTransportadora},
                        {u"considerar_peso"_s, edConsiderarPeso->Value()},
                        {u"valor_frete"_s, edValorTonelada->Value()},
                        {u"peso_nota"_s, edPesoNotas->Value()},
                        {u"tipo_frete"_s, tipo}});
        // Commits before the register opens, so the new bills are stored by then and no
        // transaction stays open while the user works in a modal window.
        t.commit();
    }
    // The register on today's pending bills, then this window closes.
    TF_Fretes_CTRC registro(this);
    platform::Dialogs::exec(registro);
    // Reached once the register is closed, whatever was done in it; the result of exec is not
    // looked at.
    accept();
}

// ---------------------------------------------------------------------------------------------
// The lookups

bool TF_GerarFrete::eventFilter(QObject* watched, QEvent* event)
{
    // F3 alone opens a lookup; with Ctrl, Shift or Alt held the key goes on to the base class, as
    // it does for a locked box.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3
        && static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        // The sender locked to the company's own entity opens nothing.
        if (box && box->isEnabled() && !box->isReadOnly()) {
            if (box == edRemetente) PesquisaRemetente();
            else if (box == edPreco) PesquisaPreco();
            else if (box == edNaturezaManual) PesquisaNatureza(edNaturezaManual, lblNaturezaManual);
            else if (box == edNaturezaAutomatica) PesquisaNatureza(edNaturezaAutomatica, lblNaturezaAutomatica);
            else if (box == edTransportadora) PesquisaTransportadora();
            // The key counts as handled even when the user leaves the dialog without a choice, so
            // the box does not receive it as well.
            return true;
        }
    }
    return TF_Single_Form::eventFilter(watched, event);
}

namespace {

// A code chosen in the dialog, searched by its description from its start; Null when none.
QVariant escolhe(QWidget* dono, const QString& sql, const platform::Params& parametros)
{
    frame::TF_PesquisaGlobal2 dialogo(dono);
    QVariant resultado;
    dialogo.Open(sql, parametros, 1, resultado, frame::pgWordSearch, 1, 2);
    return resultado;
}

} // namespace

void TF_GerarFrete::PesquisaRemetente()
{
    const QVariant v = escolhe(this, QString::fromUtf8(kSqlPesquisaEntidades), {{u"USERNAME"_s, frame::UsuarioBanco(banco_)}});
    if (platform::isNull(v)) return;
    edRemetente->setValue(v.toDouble());
    RemetenteExit();
}

// The list is bound to the load's company, as is the query in PrecoExit, which then checks the
// chosen code just as it checks a typed one.
void TF_GerarFrete::PesquisaPreco()
{
    const QVariant v = escolhe(this, QString::fromUtf8(kSqlPesquisaPrecos), {{u"EMPRESA"_s, carga_.empresa}});
    if (platform::isNull(v)) return;
    edPreco->setValue(v.toDouble());
    PrecoExit();
}

// Box and label come from the caller, so one method serves both modes and hands the same pair on
// to NaturezaExit.
void TF_GerarFrete::PesquisaNatureza(platform::TNumEdit* box, QLabel* descricao)
{
    const QVariant v = escolhe(this, QString::fromUtf8(kSqlPesquisaNaturezas), {});
    if (platform::isNull(v)) return;
    box->setValue(v.toDouble());
    NaturezaExit(box, descricao);
}

// This statement has a :wordsearch placeholder for the word searched, so it goes through the
// dialog's Query with WordSearch on. It lists carriers with aceita_obs_subcontrato at 1, so one
// chosen here passes the test in ObservacaoTransporte; the code of another can still be typed into
// the box.
void TF_GerarFrete::PesquisaTransportadora()
{
    frame::TF_PesquisaGlobal dialogo(this);
    dialogo.Query->setSql(QString::fromUtf8(kSqlPesquisaTransportadoras));
    dialogo.ResultField = 1;
    dialogo.WordSearch = true;
    QVariant resultado;
    dialogo.Open(resultado);
    if (platform::isNull(resultado)) return;
    edTransportadora->setText(platform::textOf(resultado));
    TransportadoraExit();
}

} // namespace tulva::integrations::freight
