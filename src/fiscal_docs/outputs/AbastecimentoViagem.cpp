// The fuel-supply orders of a trip's CT-e: their query over key 5 and their page report.
#include "fiscal_docs/outputs/AbastecimentoViagem.h"

#include "frame/ClausulaIn.h"
#include "frame/Rotinas.h"
#include "platform/Messages.h"
#include "platform/printing/RowSource.h"

#include <QScopeGuard>

namespace tulva::fiscal_docs::outputs {

using namespace Qt::StringLiterals;

namespace {

// The orders of the trips of the CT-e of key 5 (a CT-e belongs to a trip through its own trip
// order or an order naming it); the emitter is the trip's, the driver the trip's first.
const char* const kSqlOrdens = R"(
SELECT a.id_cte_viagem_abastecimento, a.id_cte_viagem,
       em.nome AS emitente_nome,
       'CNPJ: ' || coalesce(tulva.formata_cnpj(em.cpf_cnpj), '') || ' ' || 'Insc. Estadual: ' || coalesce(em.rg_inscricao, '')
         AS emitente_documentos,
       coalesce(em.endereco, '') || ', ' || coalesce(em.numero, '') || ' - ' || coalesce(em.cidade, '') || ' - ' || coalesce(em.uf, '')
         AS emitente_endereco,
       'Fone: ' || coalesce(em.fone, '') AS emitente_fone,
       po.nome AS posto_nome, coalesce(po.cidade, '') || ' - ' || coalesce(po.uf, '') AS posto_cidade,
       eq.placa,
       mo.nome AS motorista_nome, 'CPF: ' || coalesce(tulva.formata_cnpj(mo.cpf), '') AS motorista_cpf,
       'Motorista: ' || coalesce(mo.nome, '') AS motorista_assinatura,
       CASE WHEN coalesce(a.completar_tanque, 0) = 1 THEN 'COMPLETAR O TANQUE'
            ELSE replace(CAST(trim_scale(a.quantidade) AS text), '.', ',') || ' LITROS' END AS quantidade,
       a.combustivel, ge.nome AS gerente,
       CAST(row_number() OVER (ORDER BY a.id_cte_viagem_abastecimento) % 2 AS integer) AS pag_par_impar
  FROM tulva_fis.cte_viagem_abastecimento a
  JOIN tulva_fis.cte_viagem v ON v.id_cte_viagem = a.id_cte_viagem
  LEFT JOIN tulva_ven.entidade em ON em.id_entidade = v.id_emitente
  LEFT JOIN tulva_ven.entidade po ON po.id_entidade = a.id_entidade_posto
  LEFT JOIN tulva_ven.entidade ge ON ge.id_entidade = a.id_entidade_gerente
  LEFT JOIN tulva_fro.equipamento eq ON eq.codigo_equipamento = v.codigo_veiculo1
  LEFT JOIN LATERAL (SELECT m.nome, m.cpf FROM tulva_fis.cte_viagem_motorista m
                      WHERE m.id_cte_viagem = v.id_cte_viagem ORDER BY m.id_cte_viagem_motorista LIMIT 1) mo ON true
 WHERE a.id_cte_viagem IN (
         SELECT p.id_cte_viagem
           FROM tulva_fis.cte c
           JOIN tulva_fis.cte_viagem_pedido p ON (p.id_cte_viagem_pedido = c.id_cte_viagem_pedido OR p.id_cte = c.id_cte)
           LEFT JOIN tulva_fis.categoria_cte k ON k.id_categoria_cte = c.id_categoria_cte
          WHERE c.id_cte IN (SELECT numero FROM tulva.clausula_in WHERE chave = 5)
            AND coalesce(k.documento_manual, 0) = 0)
   AND a.data_cancelamento IS NULL AND a.usuario_cancelamento IS NULL
   AND a.sequencial_nota_entrada IS NULL
 ORDER BY a.id_cte_viagem_abastecimento)";

} // namespace

// The whole sheet is laid out here in one Detail band, with positions in millimetres from the
// band's corner. Field names are the columns of kSqlOrdens in upper case, so a column renamed in
// the query has to be renamed here as well.
RelatorioAbastecimentoViagem::RelatorioAbastecimentoViagem() : logo_([] { return frame::LogotipoEmpresa(); })
{
    title = u"ORDEM DE ABASTECIMENTO"_s;
    paperMm = QSizeF(210, 148.5);
    marginTop = marginBottom = marginLeft = marginRight = 8;
    printIfEmpty = false;
    const platform::ReportFont normal{u"Arial"_s, 9};
    const platform::ReportFont rotulo{u"Arial"_s, 8, true};
    const platform::ReportFont empresa{u"Arial"_s, 11, true};
    const platform::ReportFont titulo{u"Arial"_s, 14, true};
    const platform::ReportFont grande{u"Arial"_s, 12, true};
    // Taken after the paper and margins are set: a 210 mm sheet with margins of 8 leaves 194
    // across, and the right-hand blocks below are placed back from this edge.
    const double w = contentWidth();

    platform::ReportBand& b = band(platform::BandKind::Detail);
    // 148.5 - 8 - 8 - 0.5 gives 132 mm, just under the printable height of 132.5. One order
    // therefore fills a page and two can never share one.
    b.height = 148.5 - marginTop - marginBottom - 0.5;
    // The frame closes at 118, below the signature captions that end at 114. The remaining strip
    // down to 132 lies outside it and holds the divider.
    b.rectangle(0, 0, w, 118);
    // The image starts without a picture. The report's beforePrint finds it by the name given
    // here, so the two spellings must stay the same.
    platform::ReportElement& logo = b.image(2, 2, 30, 18);
    logo.name = u"ppImagemLogo"_s;
    logo.keepAspect = true;
    b.field(36, 2, 120, 6, u"EMITENTE_NOME"_s, empresa);
    b.field(36, 8, 120, 4.5, u"EMITENTE_DOCUMENTOS"_s, normal);
    b.field(36, 12.5, 120, 4.5, u"EMITENTE_ENDERECO"_s, normal);
    b.field(36, 17, 120, 4.5, u"EMITENTE_FONE"_s, normal);
    b.label(0, 24, w, 8, u"ORDEM DE ABASTECIMENTO"_s, titulo, Qt::AlignCenter).name = u"lblTitulo"_s;
    b.label(w - 40, 2, 12, 5, u"Nº"_s, rotulo);
    b.field(w - 28, 2, 26, 5, u"ID_CTE_VIAGEM_ABASTECIMENTO"_s, grande, Qt::AlignRight | Qt::AlignVCenter);
    b.label(w - 40, 8, 14, 5, u"Viagem"_s, rotulo);
    b.field(w - 28, 8, 26, 5, u"ID_CTE_VIAGEM"_s, normal, Qt::AlignRight | Qt::AlignVCenter);
    b.line(0, 34, w, 0);

    // One caption and value row: the caption fills 4 to 36 and the value starts at 36, ending 4 mm
    // short of the frame's right side. Rows are 6 mm high, so two calls need y values at least 6
    // apart.
    const auto linha = [&](double y, const QString& legenda, const QString& campo, platform::ReportFont fonte) {
        b.label(4, y, 32, 6, legenda, rotulo);
        b.field(36, y, w - 40, 6, campo, fonte);
    };
    linha(37, u"Posto:"_s, u"POSTO_NOME"_s, normal);
    linha(43, u"Cidade:"_s, u"POSTO_CIDADE"_s, normal);
    linha(49, u"Placa:"_s, u"PLACA"_s, normal);
    linha(55, u"Motorista:"_s, u"MOTORISTA_NOME"_s, normal);
    // No caption here, because the query already puts "CPF: " in front of the number; the field
    // sits directly under the driver's name.
    b.field(36, 61, w - 40, 6, u"MOTORISTA_CPF"_s, normal);
    // The column arrives as finished text, not as a number: a quantity of 150.50 becomes "150,5
    // LITROS", and an order with completar_tanque = 1 reads "COMPLETAR O TANQUE" whatever its
    // quantity.
    linha(69, u"Quantidade:"_s, u"QUANTIDADE"_s, grande);
    linha(76, u"Combustível:"_s, u"COMBUSTIVEL"_s, grande);
    linha(84, u"Gerente:"_s, u"GERENTE"_s, normal);
    b.label(4, 90, 32, 6, u"Data:"_s, rotulo);
    // The date is a system value of the report, not a column of the order, so kSqlOrdens has no
    // date to supply for it.
    b.system(36, 90, 40, 6, platform::SystemValue::Data, normal);

    b.line(6, 108, 80, 0);
    b.field(6, 109, 80, 5, u"MOTORISTA_ASSINATURA"_s, normal, Qt::AlignCenter);
    b.line(w - 86, 108, 80, 0);
    b.label(w - 86, 109, 80, 5, u"Gerente"_s, normal, Qt::AlignCenter);

    // The line the sheet is cut along, under every other order.
    platform::ReportElement& divisoria = b.line(0, b.height - 1, w, 0, 0.5);
    // The name lets the band's beforePrint find the line again for each order.
    divisoria.name = u"ppLinhaDivisoria"_s;
    // Decided per order from the current row: row_number % 2 gives 1, 0, 1 for three orders, so
    // the first and third show the line and the second hides it. Without a data source the line is
    // hidden. The lambda holds this, so the report must stay at the address where it was built.
    b.beforePrint = [this] {
        platform::ReportBand& d = band(platform::BandKind::Detail);
        d.element(u"ppLinhaDivisoria"_s).visible = data && data->value(u"PAG_PAR_IMPAR"_s).toInt() == 1;
        return true;
    };
    // The company's logo, read once; a logo that cannot be read leaves the place empty.
    beforePrint = [this] { logo_.placeIn(band(platform::BandKind::Detail).element(u"ppImagemLogo"_s)); };
}

// Keeps a reference to the connection, which must outlive this object.
AbastecimentoViagem::AbastecimentoViagem(platform::Connection& banco) : banco_(banco)
{
    // A default output is set so that the class works as built; a caller may replace it, but must
    // not leave it empty, as it is called without a check.
    saida = [](RelatorioAbastecimentoViagem& r, bool imprimir) {
        if (imprimir) r.print(platform::PrinterChoice{});
        else r.preview();
    };
}

// Reads whatever key 5 holds at the moment, so the key has to be written before the call.
platform::Result AbastecimentoViagem::ordens()
{
    return banco_.exec(QString::fromUtf8(kSqlOrdens));
}

// Key 5 is filled, the orders are read back through it, and the report is built only when there
// are rows.
void AbastecimentoViagem::previewAbastecimentoViagem(const QList<qint64>& ctes, bool p_imprimir)
{
    // Cleared first, since ordens() takes every number under the key and leftovers of an earlier
    // selection would bring in foreign orders.
    frame::LimpaClausulaIn(banco_, 5);
    QVariantList ids;
    for (qint64 c : ctes) ids << c;
    try {
        // An empty selection writes nothing, leaves the key empty and so ends at the warning
        // below.
        if (!ids.isEmpty()) frame::GravaClausulaInNumeros(banco_, 5, ids);
    } catch (const std::runtime_error&) {
        // a selection that cannot be written prints what was written
    }
    const platform::Result r = ordens();
    if (r.rowCount() == 0) {
        platform::Messages::advertencia(u"Não foi Encontrado Dados para a Impressão!"_s);
        return;
    }
    // The report only gets a pointer to these rows. They live until this method returns, so saida
    // has to be finished with the report by then.
    platform::TableRowSource linhas(r);
    RelatorioAbastecimentoViagem relatorio;
    relatorio.data = &linhas;
    // Direct printing leaves the buttons alone; only the preview switches them off.
    if (p_imprimir) {
        saida(relatorio, true);
        return;
    }
    if (habilitarBotoes) habilitarBotoes(false);
    // The guard turns the buttons on again on a normal return and also when the preview throws.
    const auto religa = qScopeGuard([this] {
        if (habilitarBotoes) habilitarBotoes(true);
    });
    saida(relatorio, false);
}

} // namespace tulva::fiscal_docs::outputs
