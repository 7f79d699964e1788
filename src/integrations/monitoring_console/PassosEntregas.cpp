// The delivery-monitoring service's invoiced trip: its datasets, steps and operations.
#include "integrations/monitoring_console/PassosEntregas.h"

#include "platform/Connection.h"
#include "platform/Error.h"

namespace tulva::integrations::monitoring_console {

using registry::Json;

namespace {

// Together these two select the only case openQuerys loads; both operations' steps otherwise
// differ by resource name, not by layout.
const QString kLayout = QStringLiteral("X");
const QString kProcesso = QStringLiteral("MonitoramentoRavex");
const QString kFechamento = QStringLiteral(", verique no console de integração");

std::string S(const QString& t) { return t.toStdString(); }
// Writes a key held as a double without exponent or decimals: 1234567 gives "1234567", where the
// default format of QString::number, with six significant digits, would give "1.23457e+06".
QString Numero(double v) { return QString::number(v, 'f', 0); }
// Text of one cell. The ids read through here are later tested with isEmpty, and that test is what
// tells a row already sent from one still to send.
QString T(const platform::Result& r, int linha, const char* coluna) { return r.value(linha, coluna).toString(); }

// The names must match the :codigo_empresa and :sequencial_romaneio placeholders in the queries.
// An empresa of 0 turns the company filter off, since each query accepts r.codigo_empresa =
// :codigo_empresa OR :codigo_empresa = 0.
platform::Params Chave(double empresa, double romaneio)
{
    return {{QStringLiteral("codigo_empresa"), empresa}, {QStringLiteral("sequencial_romaneio"), romaneio}};
}

// The numbers' display text: no thousands separator, a decimal point, no trailing zeros.
const char* const kNumero = "trim_scale(%1::numeric)::text";
// Wraps an SQL expression so that the database formats the number: a sum of 120.500 and 79.500 is
// 200.000 and leaves as "200", and 1500.500 leaves as "1500.5". The ::numeric cast binds to the
// last operand only, so pass a column or a single function call; a bare product would have to be
// put in parentheses or inside nvl(...). A null stays null.
QString N(const char* expressao) { return QString::fromLatin1(kNumero).arg(QString::fromLatin1(expressao)); }

} // namespace

// Both conditions are needed: a 200 whose "success" is not true counts as refused, and so does any
// other 2xx status. The answer is turned back into text because the field reader takes text, and
// the comparison is with the word "true".
bool AceitoRavex(int status, const Json& resposta)
{
    return status == 200
           && registry::getCamposJsonString(QString::fromStdString(resposta.dump()), QStringLiteral("success")) == u"true";
}

// Reads the id the service gave, whatever its JSON type: "4711" and 4711 both come out as the text
// 4711, and an object comes out as its JSON text. A missing or null "data" gives an empty string,
// which GravaIdRavex refuses.
QString DadoRavex(const Json& resposta)
{
    const auto it = resposta.find("data");
    if (it == resposta.end() || it->is_null()) return {};
    return it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString::fromStdString(it->dump());
}

// The base every step here starts from. What a builder does not set keeps the defaults of Passo:
// POST, a stop-style check, an abort on an unsuccessful answer and a handler. Check all of these
// when adding a step, because the operations below depend on how each one ends.
Passo PassoRavex(const QString& inicio)
{
    Passo p;
    p.linhaInicio = inicio;
    p.sucesso = AceitoRavex;
    p.fechamento = kFechamento;
    return p;
}

// The sql must use exactly the placeholders :id and :chave. An empty id is thrown as an error
// instead of stored, because a blank id would later read as "not sent" and the same trip,
// delivery, note or item would be sent a second time.
void GravaIdRavex(ConsoleMonitoramento& c, const char* sql, const QString& id, double chave)
{
    if (id.isEmpty()) throw platform::Error(QStringLiteral("Resposta sem data"));
    c.sessao().exec(QString::fromLatin1(sql), {{QStringLiteral("id"), id}, {QStringLiteral("chave"), chave}});
}

// Reads the trip as one grouped row, with the totals summed over its outgoing notes; a romaneio
// without notes still appears, with totals of "0". A trip marked as transbordo_carga, a cancelled
// one, or one with a return note against any of its orders yields no row.
ViagemFaturada Q_ViagemFaturada(platform::Connection& banco, double empresa, double romaneio, bool* achou)
{
    // A cancelled romaneio is refused whatever the case its situation was stored in.
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT r.sequencial_romaneio::text AS identificador, '0' AS temperaturaminima, '0' AS temperaturamaxima,
               'DIS' AS tipo, %1 AS pesobrutototal, %2 AS pesoliquidototal, %3 AS valor, %4 AS kmestimado,
               %5 AS quantidadecaixas, pa.id_embarcador_ravex::text AS id_embarcador_ravex,
               pa.id_empresa_ravex::text AS unidadeid, pr.id_integracao_ravex AS transportadoraid,
               q.id_integracao_ravex AS veiculoid, nvl(r.id_viagem_monitoramento, '0') AS id_monitoramento
          FROM tulva_ven.romaneio r
          LEFT JOIN tulva_fro.equipamento q ON q.codigo_equipamento = r.codigo_veiculo
          LEFT JOIN tulva_fro.proprietario pr ON pr.codigo_proprietario = q.codigo_proprietario
          LEFT JOIN tulva_ven.parametros pa ON pa.codigo_empresa = r.codigo_empresa
          LEFT JOIN tulva_mat.nota_saida n ON n.sequencial_romaneio = r.sequencial_romaneio
         WHERE r.sequencial_romaneio = :sequencial_romaneio
           AND (r.codigo_empresa = :codigo_empresa OR :codigo_empresa = 0)
           AND nvl(r.transbordo_carga, 0) = 0
           AND upper(nvl(r.situacao, ' ')) <> 'C'
           AND NOT EXISTS (SELECT 1
                             FROM tulva_ven.pedido p
                             JOIN tulva_mat.nota_saida s ON s.sequencial_pedido = p.sequencial_pedido
                             JOIN tulva_mat.nota_devolucao d ON d.sequencial_nota_saida = s.sequencial_nota_saida
                            WHERE p.sequencial_romaneio = r.sequencial_romaneio)
         GROUP BY r.sequencial_romaneio, r.km_final, pa.id_embarcador_ravex, pa.id_empresa_ravex, pr.id_integracao_ravex,
                  q.id_integracao_ravex, r.id_viagem_monitoramento)")
                                              .arg(N("nvl(sum(n.peso_bruto), 0)"), N("nvl(sum(n.peso_liquido), 0)"),
                                                   N("nvl(sum(n.valor_total), 0)"), N("r.km_final"),
                                                   N("nvl(sum(n.quantidade_volumes), 0)")),
                                          Chave(empresa, romaneio));
    ViagemFaturada v;
    // achou may be null. It is how a caller can tell that no row matched, since the function then
    // returns the structure with none of these fields filled.
    if (achou) *achou = r.rowCount() > 0;
    if (r.rowCount() == 0) return v;
    v.identificador = T(r, 0, "identificador");
    v.temperaturaMinima = T(r, 0, "temperaturaminima");
    v.temperaturaMaxima = T(r, 0, "temperaturamaxima");
    v.tipo = T(r, 0, "tipo");
    v.pesoBrutoTotal = T(r, 0, "pesobrutototal");
    v.pesoLiquidoTotal = T(r, 0, "pesoliquidototal");
    v.valor = T(r, 0, "valor");
    v.kmEstimado = T(r, 0, "kmestimado");
    v.quantidadeCaixas = T(r, 0, "quantidadecaixas");
    // No column of the query supplies these, so the service receives "0" for each of them.
    v.divisaoEmpresarial = v.origemId = v.destinoId = v.tabelaFreteId = v.motoristaId = v.viagemPlanejadaId =
        v.projetoId = QStringLiteral("0");
    v.idEmbarcadorRavex = T(r, 0, "id_embarcador_ravex");
    v.unidadeId = T(r, 0, "unidadeid");
    // The owner of the vehicle stands for both: one id, taken from the proprietario row, fills the
    // cooperative and the carrier.
    v.cooperativaId = v.transportadoraId = T(r, 0, "transportadoraid");
    v.veiculoId = T(r, 0, "veiculoid");
    // The query turns a null id into '0', so "0" means that the trip has not been sent yet.
    // EnviaViagemFaturada decides on exactly this value.
    v.idMonitoramento = T(r, 0, "id_monitoramento");
    return v;
}

// One row per order of the romaneio. The sequence runs against the loading order, with orders
// lacking one placed first: loading orders 1, 2, 3 and null get the sequences 4, 3, 2 and 1.
// Orders already sent are numbered too, so a later run gives the rest the same numbers while the
// orders are unchanged. District and city come from the delivery place when the order has one,
// otherwise from the customer. Weights are summed in a subquery per order, so several notes do not
// multiply the rows.
QList<EntregaMonitoramento> Q_Entregas(platform::Connection& banco, double empresa, double romaneio)
{
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT row_number() OVER (ORDER BY p.ordem_carregamento DESC NULLS FIRST, p.sequencial_pedido)::text AS sequencia,
               nvl(le.latitude, c.latitude)::text AS latitude, nvl(le.longitude, c.longitude)::text AS longitude,
               CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.bairro ELSE c.bairro END AS bairro,
               CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN cl.descricao || '/' || cl.uf
                    ELSE cc.descricao || '/' || cc.uf END AS cidade,
               %1 AS peso_bruto, %2 AS peso_liquido, tc.descricao AS tipocliente,
               c.id_integracao_ravex AS pontoreferenciaid, p.sequencial_pedido, p.id_entrega_monitoramento
          FROM tulva_ven.romaneio r
          JOIN tulva_ven.pedido p ON p.sequencial_romaneio = r.sequencial_romaneio
          LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
          LEFT JOIN tulva_fin.cidade cc ON cc.codigo_cidade = c.codigo_cidade
          LEFT JOIN tulva_fin.local_entrega le ON le.sequencial_local_entrega = p.sequencial_local_entrega
          LEFT JOIN tulva_fin.cidade cl ON cl.codigo_cidade = le.codigo_cidade
          LEFT JOIN tulva_fin.tipo_cliente tc ON tc.sequencial_tipo_cliente = c.sequencial_tipo_cliente
          LEFT JOIN LATERAL (SELECT sum(s.peso_bruto) AS peso_bruto, sum(s.peso_liquido) AS peso_liquido
                               FROM tulva_mat.nota_saida s WHERE s.sequencial_pedido = p.sequencial_pedido) ns ON true
         WHERE r.sequencial_romaneio = :sequencial_romaneio
           AND (r.codigo_empresa = :codigo_empresa OR :codigo_empresa = 0)
           AND upper(nvl(r.situacao, ' ')) <> 'C'
         ORDER BY 1::int)")
                                              .arg(N("nvl(ns.peso_bruto, 0)"), N("nvl(ns.peso_liquido, 0)")),
                                          Chave(empresa, romaneio));
    QList<EntregaMonitoramento> l;
    for (int i = 0; i < r.rowCount(); ++i) {
        EntregaMonitoramento e;
        e.sequencia = T(r, i, "sequencia");
        e.latitude = T(r, i, "latitude");
        e.longitude = T(r, i, "longitude");
        e.bairro = T(r, i, "bairro");
        e.cidade = T(r, i, "cidade");
        e.pesoBruto = T(r, i, "peso_bruto");
        e.pesoLiquido = T(r, i, "peso_liquido");
        e.tipoCliente = T(r, i, "tipocliente");
        e.pontoReferenciaId = T(r, i, "pontoreferenciaid");
        // Kept as a number because it is the key with which EnviarEntrega stores the returned id,
        // besides naming the order in the log.
        e.sequencialPedido = r.value(i, "sequencial_pedido").toDouble();
        e.idEntregaMonitoramento = T(r, i, "id_entrega_monitoramento");
        l.append(e);
    }
    return l;
}

// One row per authorised electronic note and order of the romaneio, with the outgoing rows of that
// pair summed. The lateral subquery yields at most one CT-e, the one with the lowest id_cte, so a
// note carried by several does not appear several times or have its sums inflated.
QList<NotaMonitoramento> Q_NotasFiscais(platform::Connection& banco, double empresa, double romaneio)
{
    // The authorised CT-e carrying the outgoing note, through the trip's order rows.
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT nf.numero_documento::text AS numero, nf.serie, %1 AS pesobruto, %2 AS pesoliquido, %3 AS valor,
               %4 AS quantidadecaixas, ct.numero_documento::text AS numerocte,
               to_char(ct.data_emissao, 'YYYY-MM-DD"T"HH24:MI:SS.MS"Z"') AS dataemissaocte,
               %5 AS valorcte, pa.id_embarcador_ravex::text AS remetendeid, r.id_viagem_monitoramento,
               p.id_entrega_monitoramento AS numeropedido, nf.id_integracao_monitoramento AS id_monitoramento_nota,
               nf.id_nota_fiscal
          FROM tulva_ven.romaneio r
          JOIN tulva_mat.nota_saida s ON s.sequencial_romaneio = r.sequencial_romaneio
          JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = s.id_nota_fiscal AND nf.situacao = 'A'
          LEFT JOIN tulva_ven.pedido p ON p.sequencial_pedido = s.sequencial_pedido
          LEFT JOIN tulva_ven.parametros pa ON pa.codigo_empresa = r.codigo_empresa
          LEFT JOIN LATERAL (SELECT c.numero_documento, c.data_emissao, c.valor_total_carga
                               FROM tulva_fis.cte_viagem_pedido vp
                               JOIN tulva_fis.cte_viagem v ON v.id_cte_viagem = vp.id_cte_viagem
                               JOIN tulva_fis.cte c ON c.id_cte = vp.id_cte AND c.situacao = 'A'
                              WHERE vp.sequencial_nota_saida = s.sequencial_nota_saida
                              ORDER BY c.id_cte LIMIT 1) ct ON true
         WHERE r.sequencial_romaneio = :sequencial_romaneio
           AND (r.codigo_empresa = :codigo_empresa OR :codigo_empresa = 0)
           AND upper(nvl(r.situacao, ' ')) <> 'C'
         GROUP BY nf.id_nota_fiscal, nf.numero_documento, nf.serie, ct.numero_documento, ct.data_emissao,
                  ct.valor_total_carga, pa.id_embarcador_ravex, r.id_viagem_monitoramento, p.id_entrega_monitoramento,
                  nf.id_integracao_monitoramento, s.sequencial_pedido
         ORDER BY s.sequencial_pedido, nf.id_nota_fiscal)")
                                              .arg(N("nvl(sum(s.peso_bruto), 0)"), N("nvl(sum(s.peso_liquido), 0)"),
                                                   N("nvl(sum(s.valor_total), 0)"), N("nvl(sum(s.quantidade_volumes), 0)"),
                                                   N("nvl(ct.valor_total_carga, 0)")),
                                          Chave(empresa, romaneio));
    QList<NotaMonitoramento> l;
    for (int i = 0; i < r.rowCount(); ++i) {
        NotaMonitoramento n;
        n.numero = T(r, i, "numero");
        n.serie = T(r, i, "serie");
        n.pesoBruto = T(r, i, "pesobruto");
        n.pesoLiquido = T(r, i, "pesoliquido");
        n.valor = T(r, i, "valor");
        n.quantidadeCaixas = T(r, i, "quantidadecaixas");
        n.numeroCte = T(r, i, "numerocte");
        n.dataEmissaoCte = T(r, i, "dataemissaocte");
        n.valorCte = T(r, i, "valorcte");
        n.remetenteId = T(r, i, "remetendeid");
        n.idViagemMonitoramento = T(r, i, "id_viagem_monitoramento");
        // Despite its name this is the id the service gave to the delivery
        // (id_entrega_monitoramento), not the number of the order. It is empty until the delivery
        // has been sent, so the notes must be read after the deliveries are stored.
        n.numeroPedido = T(r, i, "numeropedido");
        n.idMonitoramentoNota = T(r, i, "id_monitoramento_nota");
        n.idNotaFiscal = r.value(i, "id_nota_fiscal").toDouble();
        l.append(n);
    }
    return l;
}

// Reads the items of one note. The EXISTS ties the note to the romaneio and company without
// repeating items when the note has several outgoing rows. The sequence counts all items of the
// note, sent or not: if the first two of three were sent earlier, the remaining one is still
// number 3.
QList<ItemNotaMonitoramento> Q_ItensNotasFiscais(platform::Connection& banco, double empresa, double romaneio,
                                                 double idNotaFiscal)
{
    platform::Params chave = Chave(empresa, romaneio);
    chave.bind(QStringLiteral("id_nota_fiscal"), idNotaFiscal);
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT row_number() OVER (ORDER BY i.id_item_nota)::text AS sequencia, i.codigo_produto::text AS referenciaitem,
               i.descricao_item, i.unidade_medida, %1 AS valorunitario, %2 AS quantidade,
               CASE WHEN upper(i.unidade_medida) = 'KG' THEN %3 ELSE %4 END AS peso,
               pr.id_integracao_ravex AS produtoid, i.id_integracao_monitoramento, i.id_item_nota
          FROM tulva_nfe.item_nota i
          LEFT JOIN tulva_ven.produto pr ON pr.codigo_produto = i.codigo_produto
         WHERE i.id_nota_fiscal = :id_nota_fiscal
           AND EXISTS (SELECT 1 FROM tulva_mat.nota_saida s
                         JOIN tulva_ven.romaneio r ON r.sequencial_romaneio = s.sequencial_romaneio
                        WHERE s.id_nota_fiscal = i.id_nota_fiscal AND r.sequencial_romaneio = :sequencial_romaneio
                          AND (r.codigo_empresa = :codigo_empresa OR :codigo_empresa = 0)
                          AND upper(nvl(r.situacao, ' ')) <> 'C')
         ORDER BY i.id_item_nota)")
                                              .arg(N("nvl(i.valor_unitario, 0)"), N("nvl(i.quantidade_volumes, 0)"),
                                                   N("nvl(i.quantidade, 0)"), N("nvl(i.quantidade * pr.peso_bruto, 0)")),
                                          chave);
    QList<ItemNotaMonitoramento> l;
    for (int i = 0; i < r.rowCount(); ++i) {
        ItemNotaMonitoramento x;
        x.sequencia = T(r, i, "sequencia");
        x.referenciaItem = T(r, i, "referenciaitem");
        x.descricaoItem = T(r, i, "descricao_item");
        x.unidade = T(r, i, "unidade_medida");
        x.valorUnitario = T(r, i, "valorunitario");
        x.quantidade = T(r, i, "quantidade");
        // The weight follows the unit: for KG it is the quantity itself, so 12.500 gives "12.5";
        // for any other unit it is quantity times the product's gross weight, so 10 units of 0.750
        // give "7.5". A product not found or without a weight gives "0". The same figure serves as
        // gross and net weight.
        x.pesoBruto = x.pesoLiquido = T(r, i, "peso");
        x.produtoId = T(r, i, "produtoid");
        x.idIntegracaoMonitoramento = T(r, i, "id_integracao_monitoramento");
        x.idItemNota = r.value(i, "id_item_nota").toDouble();
        l.append(x);
    }
    return l;
}

// Loads the trip, deliveries and notes again as they stand on the session. EnviaViagemFaturada
// calls it after each level that stores ids, because the next level builds its addresses from
// them. Items are not loaded here; EnviaItens reads them note by note.
void openQuerys(ConsoleMonitoramento& c, const QString& layout, const QString& processo, DadosEntregas& dados)
{
    // For any other pair dados is left exactly as it was, not emptied.
    if (layout != kLayout || processo != kProcesso) return;
    dados.viagem = Q_ViagemFaturada(c.sessao(), c.vCodigoEmpresa, c.vSequencialRomaneio);
    dados.entregas = Q_Entregas(c.sessao(), c.vCodigoEmpresa, c.vSequencialRomaneio);
    dados.notas = Q_NotasFiscais(c.sessao(), c.vCodigoEmpresa, c.vSequencialRomaneio);
}

// Quantities, weights and ids go out as JSON strings, already formatted by the query, while the
// two flags are real booleans. Keep the types when adding a key. The two estimates come from the
// caller, since the trip's own query does not read them.
Json CorpoViagemFaturada(const ViagemFaturada& v, const QString& estimativaInicio, const QString& estimativaFim)
{
    Json j = Json::object();
    j["identificador"] = S(v.identificador);
    j["estimativaInicio"] = S(estimativaInicio);
    j["estimativaFim"] = S(estimativaFim);
    j["temperaturaMinima"] = S(v.temperaturaMinima);
    j["temperaturaMaxima"] = S(v.temperaturaMaxima);
    j["produto"] = "";
    j["observacoes"] = "";
    j["tipo"] = S(v.tipo);
    j["pesoBrutoTotal"] = S(v.pesoBrutoTotal);
    j["pesoLiquidoTotal"] = S(v.pesoLiquidoTotal);
    j["valor"] = S(v.valor);
    j["numeroOrdemCarregamento"] = "";
    j["kmEstimado"] = S(v.kmEstimado);
    j["quantidadeCaixas"] = S(v.quantidadeCaixas);
    j["possuiOrdemEspecial"] = false;
    j["divisaoEmpresarial"] = S(v.divisaoEmpresarial);
    j["computarIndicador"] = true;
    j["origemId"] = S(v.origemId);
    j["destinoId"] = S(v.destinoId);
    j["tabelaFreteId"] = S(v.tabelaFreteId);
    j["motoristaId"] = S(v.motoristaId);
    j["embarcadorId"] = S(v.idEmbarcadorRavex);
    j["unidadeId"] = S(v.unidadeId);
    j["cooperativaId"] = S(v.cooperativaId);
    j["transportadoraId"] = S(v.transportadoraId);
    j["veiculoId"] = S(v.veiculoId);
    j["viagemPlanejadaId"] = S(v.viagemPlanejadaId);
    j["projetoId"] = S(v.projetoId);
    return j;
}

// The estimated dates and the appointment are sent as explicit nulls rather than left out.
// pontoReferenciaId is the customer's id in the service, the same value LocalizarEntrega searches
// by.
Json CorpoEntrega(const EntregaMonitoramento& e)
{
    Json j = Json::object();
    j["sequencia"] = S(e.sequencia);
    j["quantidadeEstimadaNotasFiscais"] = "1";
    j["latitude"] = S(e.latitude);
    j["longitude"] = S(e.longitude);
    j["dataEstimadaInicioEntrega"] = nullptr;
    j["dataEstimadaFimEntrega"] = nullptr;
    j["pesoBruto"] = S(e.pesoBruto);
    j["pesoLiquido"] = S(e.pesoLiquido);
    j["cubagem"] = 0;
    j["tipoCliente"] = S(e.tipoCliente);
    j["cidade"] = S(e.cidade);
    j["bairro"] = S(e.bairro);
    j["pontoReferenciaId"] = S(e.pontoReferenciaId);
    j["agendamentoDataHora"] = nullptr;
    return j;
}

// The body of one note; its trip and delivery are given by the address that EnviarNota builds.
// numeroPedido repeats the delivery id that also appears in that address.
Json CorpoNotaFiscal(const NotaMonitoramento& n)
{
    Json j = Json::object();
    j["sequencia"] = "1";
    j["numero"] = S(n.numero);
    j["serie"] = S(n.serie);
    j["tipoOperacao"] = "E";
    j["estimativaInicio"] = nullptr;
    j["estimativaFim"] = nullptr;
    j["pesoBruto"] = S(n.pesoBruto);
    j["pesoLiquido"] = S(n.pesoLiquido);
    j["cubagem"] = 0;
    j["valor"] = S(n.valor);
    j["quantidadeCaixas"] = S(n.quantidadeCaixas);
    j["observacoes"] = nullptr;
    j["numeroOrdem"] = nullptr;
    j["ordemEspecial"] = false;
    // A note without an authorised CT-e carries no CT-e keys at all.
    if (!n.numeroCte.isEmpty()) {
        j["numeroCte"] = S(n.numeroCte);
        j["dataEmissaoCte"] = S(n.dataEmissaoCte);
        j["valorCte"] = S(n.valorCte);
    }
    j["remetenteId"] = S(n.remetenteId);
    j["quantidadeEstimadaItens"] = S(n.quantidadeCaixas);
    j["gerenteId"] = 0;
    j["supervisorId"] = 0;
    j["vendedorId"] = 0;
    j["numeroPedido"] = S(n.numeroPedido);
    return j;
}

// The position of the item in the note serves as its priority as well, so the first item has
// sequence "1" and priority "1".
Json CorpoItemNotaFiscal(const ItemNotaMonitoramento& i)
{
    Json j = Json::object();
    j["sequencia"] = S(i.sequencia);
    j["referenciaItem"] = S(i.referenciaItem);
    j["descricaoItem"] = S(i.descricaoItem);
    j["unidade"] = S(i.unidade);
    j["valorUnitario"] = S(i.valorUnitario);
    j["quantidade"] = S(i.quantidade);
    j["pesoBruto"] = S(i.pesoBruto);
    j["pesoLiquido"] = S(i.pesoLiquido);
    j["prioridade"] = S(i.sequencia);
    j["validoAte"] = nullptr;
    j["dataFabricacao"] = nullptr;
    j["produtoId"] = S(i.produtoId);
    return j;
}

namespace {

// Looks the trip up by its identifier, which is appended to the address. The lambdas copy the
// identifier, so the step does not depend on v staying alive.
Passo LocalizarViagem(const ViagemFaturada& v)
{
    Passo p = PassoRavex(QStringLiteral("Localizando Viagem Faturada"));
    p.metodo = "GET";
    p.chaveAnexada = [id = v.identificador](const ConsoleMonitoramento&) { return id; };
    // A failed login or resource check sets vErro and makes the step return false, which ends the
    // send.
    p.verificacao = Passo::Verificacao::Marca;
    // Not finding the trip is normal on a first send: the notice leaves the result as it was, so
    // EnviaViagemFaturada goes on to send it.
    p.resposta = Passo::Resposta::Aviso;
    p.textoAviso = QStringLiteral("Viagem Faturada não encontrada");
    p.linhaSucesso = QStringLiteral("Viagem Faturada encontrada");
    p.descricaoLog = QStringLiteral("Localiza Viagem Faturada");
    p.chaveLog = [id = v.identificador](const ConsoleMonitoramento&) { return id; };
    p.textoPendente = QStringLiteral("Localiza Viagem Faturada Pendente");
    p.textoFalha = QStringLiteral("Atenção! Falha no Localiza Viagem Faturada - ");
    p.fechamento = QStringLiteral(", verifique no console de integração");
    p.marcaErro = true;
    return p;
}

// Creates the trip and stores the id from the answer on the romaneio; until that id exists no
// delivery can be addressed.
Passo EnviarViagem(const ViagemFaturada& v, const QString& inicio, const QString& fim)
{
    Passo p = PassoRavex(QStringLiteral("Enviando Viagem Faturada"));
    p.corpo = [v, inicio, fim](const ConsoleMonitoramento&) { return CorpoViagemFaturada(v, inicio, fim); };
    p.armazena = [](ConsoleMonitoramento& c, const Json& r) {
        GravaIdRavex(c, "UPDATE tulva_ven.romaneio SET id_viagem_monitoramento = :id WHERE sequencial_romaneio = :chave", DadoRavex(r),
              c.vSequencialRomaneio);
    };
    p.verificacao = Passo::Verificacao::Marca;
    // A refusal sets vErro but leaves the result as it was, so a true result alone does not prove
    // that the trip was accepted; the caller has to test vErro too.
    p.resposta = Passo::Resposta::Erro;
    p.linhaSucesso = QStringLiteral("Viagem Faturada enviada com sucesso");
    p.descricaoLog = QStringLiteral("Confirmação de Envio de Viagem Faturada Concluído");
    // An empty key is not the same as no function: with chaveLog left null, the log row would
    // carry the number of the romaneio.
    p.chaveLog = [](const ConsoleMonitoramento&) { return QString(); };
    p.textoPendente = QStringLiteral("Envio de Viagem Faturada Pendente");
    p.textoFalha = QStringLiteral("Atenção! Falha no Envio de Viagem Faturada - ");
    p.marcaErro = true;
    return p;
}

// Searches the delivery inside the trip by the customer's reference point. The outcome only
// affects the log: whether the delivery is sent depends on the id stored on the order.
Passo LocalizarEntrega(const QString& idViagem, const EntregaMonitoramento& e)
{
    Passo p = PassoRavex(QString());
    p.metodo = "GET";
    // The names are replaced literally in the resource's address, so they must match the
    // registered text, colon included.
    p.marcadores = [idViagem, ponto = e.pontoReferenciaId](const ConsoleMonitoramento&) {
        return QList<QPair<QString, QString>>{{QStringLiteral(":id_viagem_monitoramento"), idViagem},
                                              {QStringLiteral(":id_integracao_ravex_pedido"), ponto}};
    };
    p.verificacao = Passo::Verificacao::Marca;
    p.resposta = Passo::Resposta::Aviso;
    p.textoAviso = QStringLiteral("Entrega não encontrada");
    p.linhaSucesso = QStringLiteral("Entrega encontrada");
    p.descricaoLog = QStringLiteral("Localiza Entrega");
    // Without a handler a client error leaves ExecutaPasso and reaches the button handler, ending
    // the whole send instead of just this lookup.
    p.temTratador = false;
    return p;
}

// Sends one delivery under the trip's id and stores the answer's id on the order, where
// Q_NotasFiscais picks it up as the address part for the notes.
Passo EnviarEntrega(const QString& idViagem, const EntregaMonitoramento& e)
{
    Passo p = PassoRavex(QString());
    p.marcadores = [idViagem](const ConsoleMonitoramento&) {
        return QList<QPair<QString, QString>>{{QStringLiteral(":id_viagem_monitoramento"), idViagem}};
    };
    p.corpo = [e](const ConsoleMonitoramento&) { return CorpoEntrega(e); };
    p.armazena = [pedido = e.sequencialPedido](ConsoleMonitoramento& c, const Json& r) {
        GravaIdRavex(c, "UPDATE tulva_ven.pedido SET id_entrega_monitoramento = :id WHERE sequencial_pedido = :chave", DadoRavex(r), pedido);
    };
    p.verificacao = Passo::Verificacao::Marca;
    // As with the trip, a refusal shows in vErro and not necessarily in the returned value.
    p.resposta = Passo::Resposta::Erro;
    p.linhaSucesso = QStringLiteral("Entrega enviada com sucesso");
    p.descricaoLog = QStringLiteral("Confirmação de Envio de Entrega Concluído");
    p.chaveLog = [pedido = e.sequencialPedido](const ConsoleMonitoramento&) { return Numero(pedido); };
    p.textoPendente = QStringLiteral("Envio de Entrega Pendente");
    p.textoFalha = QStringLiteral("Atenção! Falha no Envio de Entrega - ");
    p.marcaErro = true;
    return p;
}

// Sends one note under its trip and delivery. Both ids come from the note's own row, so the list
// of notes must be newer than the last delivery stored.
Passo EnviarNota(const NotaMonitoramento& n)
{
    Passo p = PassoRavex(QString());
    p.marcadores = [n](const ConsoleMonitoramento&) {
        return QList<QPair<QString, QString>>{{QStringLiteral(":id_viagem_monitoramento"), n.idViagemMonitoramento},
                                              {QStringLiteral(":id_entrega_monitoramento"), n.numeroPedido}};
    };
    p.corpo = [n](const ConsoleMonitoramento&) { return CorpoNotaFiscal(n); };
    p.armazena = [id = n.idNotaFiscal](ConsoleMonitoramento& c, const Json& r) {
        GravaIdRavex(c, "UPDATE tulva_nfe.nota_fiscal SET id_integracao_monitoramento = :id WHERE id_nota_fiscal = :chave", DadoRavex(r), id);
    };
    // Unlike the trip and the deliveries, a refused note aborts into the step's handler. As
    // relanca stays false the abort goes no further, and the caller sees the step as not
    // succeeded.
    p.resposta = Passo::Resposta::Aborta;
    p.linhaSucesso = QStringLiteral("Nota Fiscal enviada com sucesso");
    p.descricaoLog = QStringLiteral("Confirmação de Envio de Nota Fiscal Concluído");
    p.chaveLog = [id = n.idNotaFiscal](const ConsoleMonitoramento&) { return Numero(id); };
    p.textoPendente = QStringLiteral("Envio de Notas Fiscais Pendente");
    p.textoFalha = QStringLiteral("Atenção! Falha no Envio de Notas Fiscais - ");
    return p;
}

// Sends one item, addressed by trip, delivery and note. idNota is passed apart from n because for
// a note sent in the same run n was read before its id existed.
Passo EnviarItem(const QString& idViagem, const NotaMonitoramento& n, const QString& idNota, const ItemNotaMonitoramento& i)
{
    Passo p = PassoRavex(QString());
    p.marcadores = [idViagem, entrega = n.numeroPedido, idNota](const ConsoleMonitoramento&) {
        return QList<QPair<QString, QString>>{{QStringLiteral(":id_viagem_monitoramento"), idViagem},
                                              {QStringLiteral(":id_entrega_monitoramento"), entrega},
                                              {QStringLiteral(":id_integracao_monitoramento_nota"), idNota}};
    };
    p.corpo = [i](const ConsoleMonitoramento&) { return CorpoItemNotaFiscal(i); };
    p.armazena = [id = i.idItemNota](ConsoleMonitoramento& c, const Json& r) {
        GravaIdRavex(c, "UPDATE tulva_nfe.item_nota SET id_integracao_monitoramento = :id WHERE id_item_nota = :chave", DadoRavex(r), id);
    };
    // A refused item is shown in red and the next one follows.
    p.resposta = Passo::Resposta::Erro;
    // vErro stays clear, so one refused item does not mark the run as failed. Its id stays empty,
    // which makes the next run try it again.
    p.erroMarca = false;
    p.linhaSucesso = QStringLiteral("Itens da Nota Fiscal enviado com sucesso...");
    p.descricaoLog = QStringLiteral("Envio Itens da Nota Fiscal Concluído");
    p.chaveLog = [id = i.idItemNota](const ConsoleMonitoramento&) { return Numero(id); };
    // An item that is refused is tolerated, but a client error is not: with no handler it reaches
    // the button handler and stops the remaining items and notes.
    p.temTratador = false;
    return p;
}

// The items of a note: those without an id sent, the others reported.
bool EnviaItens(ConsoleMonitoramento& c, const QString& idViagem, const NotaMonitoramento& n, const QString& idNota)
{
    for (const ItemNotaMonitoramento& i : Q_ItensNotasFiscais(c.sessao(), c.vCodigoEmpresa, c.vSequencialRomaneio, n.idNotaFiscal)) {
        // The stored id is the only mark of an item already sent, and skipping on it lets the
        // operation be repeated without duplicating items.
        if (!i.idIntegracaoMonitoramento.isEmpty()) {
            c.exibirLog(QStringLiteral("Item Nota Fiscal: ") + Numero(i.idItemNota) + QStringLiteral(" já está integrado com Ravex"),
                        CorAviso());
            continue;
        }
        c.exibirLog(QStringLiteral("Item Nota Fiscal: ") + Numero(i.idItemNota), CorProgresso());
        if (!c.ExecutaPasso(EnviarItem(idViagem, n, idNota, i), QStringLiteral("enviarItensNotasFiscais"), c.vIdApi)) return false;
    }
    return true;
}

// The database server's date and time with milliseconds and "Z", taken as UTC as it stands.
QPair<QString, QString> EstimativasServidor(platform::Connection& banco)
{
    // Both texts come from one statement, so the end is exactly one day after the start. The clock
    // reading is labelled, not converted: 14:05:09.250 on the server leaves as T14:05:09.250Z
    // whatever the session's time zone.
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT to_char(localtimestamp, 'YYYY-MM-DD"T"HH24:MI:SS.MS"Z"'),
               to_char(localtimestamp + interval '1 day', 'YYYY-MM-DD"T"HH24:MI:SS.MS"Z"'))"));
    return {r.value(0, 0).toString(), r.value(0, 1).toString()};
}

} // namespace

// Sends a romaneio level by level: trip, deliveries, notes, items. Each level stores the service's
// id in its own table, and the next one reads it back to build its address, so the order cannot
// change. A level that already has an id is reported and not sent again, so a run that stopped
// halfway can be repeated and continues from the first row without one.
void EnviaViagemFaturada(ConsoleMonitoramento& c)
{
    DadosEntregas d;
    d.viagem = Q_ViagemFaturada(c.sessao(), c.vCodigoEmpresa, c.vSequencialRomaneio);
    if (!c.ExecutaPasso(LocalizarViagem(d.viagem), QStringLiteral("localizarViagemFaturadaIdentificador"), c.vIdApi)) return;
    // Decided by the id stored on the romaneio, not by the lookup above, whose notice only
    // informs.
    if (d.viagem.idMonitoramento == u"0") {
        // The planned period starts at the server's present time and ends a day later.
        const auto [inicio, fim] = EstimativasServidor(c.sessao());
        if (!c.ExecutaPasso(EnviarViagem(d.viagem, inicio, fim), QStringLiteral("enviarViagemFaturada"), c.vIdApi)) return;
    } else {
        c.exibirLog(QStringLiteral("Viagem já está integrado com Ravex"), CorAviso());
    }
    // Needed besides the check of the result, because a refused trip sets vErro while the step may
    // still return true. Going on would address the deliveries with the id "0".
    if (c.vErro) return;
    // d.viagem was read before the trip was sent. Reading it again turns an idMonitoramento of "0"
    // into the id just stored, say "4711", which every delivery address below uses.
    openQuerys(c, kLayout, kProcesso, d);
    for (const EntregaMonitoramento& e : d.entregas) {
        const QString pedido = Numero(e.sequencialPedido);
        c.exibirLog(QStringLiteral("Localizando Entrega: ") + pedido, CorProgresso());
        // Runs for deliveries already sent as well. A delivery that is not found only produces the
        // notice, and the loop goes on.
        if (!c.ExecutaPasso(LocalizarEntrega(d.viagem.idMonitoramento, e), QStringLiteral("localizarEntrega"), c.vIdApi)) return;
        c.exibirLog(QStringLiteral("Enviando Entrega"), CorProgresso());
        // An id on the order means that an earlier run delivered it; only orders without one reach
        // the send below.
        if (!e.idEntregaMonitoramento.isEmpty()) {
            c.exibirLog(e.sequencialPedido == 0 ? QStringLiteral("Entrega já está integrado com Ravex")
                                                : QStringLiteral("Entrega do pedido: ") + pedido
                                                      + QStringLiteral(" já está integrado com Ravex"),
                        CorAviso());
            continue;
        }
        c.exibirLog(QStringLiteral("Entrega do pedido: ") + pedido, CorProgresso());
        if (!c.ExecutaPasso(EnviarEntrega(d.viagem.idMonitoramento, e), QStringLiteral("enviarEntregas"), c.vIdApi)) return;
        // A refused delivery ends the deliveries: the ones after it are neither sent nor claimed.
        if (c.vErro) return;
    }
    if (c.vErro) return;
    // The notes read above still hold the delivery ids from before the loop, empty for each
    // delivery sent in this run. Without this second reading their addresses and bodies would lack
    // the delivery.
    openQuerys(c, kLayout, kProcesso, d);
    c.exibirLog(QStringLiteral("Enviando Notas Fiscais"), CorProgresso());
    for (const NotaMonitoramento& n : d.notas) {
        const QString documento = QStringLiteral("Nota Fiscal Documento: ") + n.numero + QStringLiteral(" Série: ") + n.serie;
        if (n.idMonitoramentoNota.isEmpty()) {
            c.exibirLog(documento, CorProgresso());
            // A note that fails ends the operation here, so its items and the notes after it are
            // not sent.
            if (!c.ExecutaPasso(EnviarNota(n), QStringLiteral("enviarNotasFiscais"), c.vIdApi)) return;
            // The step stored the id in the database, while n is still the row as read before the
            // send. The items need the new id in their address, so it is fetched again.
            const QString idNota = c.sessao()
                                       .scalar(QStringLiteral("SELECT id_integracao_monitoramento FROM tulva_nfe.nota_fiscal "
                                                              "WHERE id_nota_fiscal = :id"),
                                               {{QStringLiteral("id"), n.idNotaFiscal}})
                                       .toString();
            c.exibirLog(QStringLiteral("Enviando Itens da Nota Fiscal"), CorProgresso());
            EnviaItens(c, n.idViagemMonitoramento, n, idNota);
        } else {
            c.exibirLog(documento + QStringLiteral(" já está integrado com Ravex"), CorAviso());
            c.exibirLog(QStringLiteral("Verificando Itens Pendentes de Nota Fiscal Integrada"), CorProgresso());
            // A note already sent may still have items without an id, refused or not reached in an
            // earlier run. They are sent now, under the id the note already had.
            if (!EnviaItens(c, n.idViagemMonitoramento, n, n.idMonitoramentoNota)) return;
        }
    }
    c.exibirLog(QStringLiteral("Notas Fiscal Concluída"), CorSucesso());
}

// Cancels the trip at the service and, only if it accepts, forgets the ids of all levels here, so
// that a later EnviaViagemFaturada sends everything as new. The check keeps its stop style: on a
// failed login nothing is sent and the silent abort reaches the button handler.
void CancelaViagemFaturada(ConsoleMonitoramento& c)
{
    const ViagemFaturada v = Q_ViagemFaturada(c.sessao(), c.vCodigoEmpresa, c.vSequencialRomaneio);
    Passo p = PassoRavex(QStringLiteral("Cancelando Viagem Faturada"));
    p.metodo = "PUT";
    // The id is copied before the call, since a success clears it from the romaneio.
    p.marcadores = [id = v.idMonitoramento](const ConsoleMonitoramento&) {
        return QList<QPair<QString, QString>>{{QStringLiteral(":id_viagem_monitoramento"), id}};
    };
    // The double braces build an object with the single key motivoId, not an array.
    p.corpo = [](const ConsoleMonitoramento&) { return Json{{"motivoId", 20020}}; };
    // The four levels cleared at once, each with the rows the send reads.
    p.armazena = [](ConsoleMonitoramento& c, const Json&) {
        // This c is the lambda's own parameter and hides the outer one; the lambda captures
        // nothing. The statements below select their rows by the romaneio's number and never by
        // the ids being cleared, so clearing one level does not hide the rows of the next.
        const platform::Params chave = Chave(c.vCodigoEmpresa, c.vSequencialRomaneio);
        c.sessao().exec(QStringLiteral(R"(
            UPDATE tulva_nfe.item_nota i SET id_integracao_monitoramento = NULL
             WHERE i.id_nota_fiscal IN (SELECT s.id_nota_fiscal FROM tulva_mat.nota_saida s
                                          JOIN tulva_ven.romaneio r ON r.sequencial_romaneio = s.sequencial_romaneio
                                         WHERE r.sequencial_romaneio = :sequencial_romaneio
                                           AND (r.codigo_empresa = :codigo_empresa OR :codigo_empresa = 0)
                                           AND upper(nvl(r.situacao, ' ')) <> 'C'))"), chave);
        // Limited to authorised notes, the same ones Q_NotasFiscais reads.
        c.sessao().exec(QStringLiteral(R"(
            UPDATE tulva_nfe.nota_fiscal nf SET id_integracao_monitoramento = NULL
             WHERE nf.situacao = 'A'
               AND nf.id_nota_fiscal IN (SELECT s.id_nota_fiscal FROM tulva_mat.nota_saida s
                                           JOIN tulva_ven.romaneio r ON r.sequencial_romaneio = s.sequencial_romaneio
                                          WHERE r.sequencial_romaneio = :sequencial_romaneio
                                            AND (r.codigo_empresa = :codigo_empresa OR :codigo_empresa = 0)
                                            AND upper(nvl(r.situacao, ' ')) <> 'C'))"), chave);
        c.sessao().exec(QStringLiteral(R"(
            UPDATE tulva_ven.pedido p SET id_entrega_monitoramento = NULL
              FROM tulva_ven.romaneio r
             WHERE r.sequencial_romaneio = p.sequencial_romaneio AND r.sequencial_romaneio = :sequencial_romaneio
               AND (r.codigo_empresa = :codigo_empresa OR :codigo_empresa = 0)
               AND upper(nvl(r.situacao, ' ')) <> 'C')"), chave);
        // With the column null again, Q_ViagemFaturada reports "0" and the trip counts as not
        // sent.
        c.sessao().exec(QStringLiteral(R"(
            UPDATE tulva_ven.romaneio SET id_viagem_monitoramento = NULL WHERE sequencial_romaneio = :sequencial_romaneio)"),
                        {{QStringLiteral("sequencial_romaneio"), c.vSequencialRomaneio}});
    };
    p.resposta = Passo::Resposta::Erro;
    // A refused cancellation leaves vErro clear, and because armazena runs only on success the
    // stored ids stay as they were.
    p.erroMarca = false;
    // The answer shown in red only when the service said "success" false; any other refusal
    // (a bare status) is left to the log row.
    p.linhaErro = [](int, const QString& resposta) -> std::optional<QString> {
        if (registry::getCamposJsonString(resposta, QStringLiteral("success")) == u"false") return resposta;
        return std::nullopt;
    };
    p.linhaSucesso = QStringLiteral("Viagem Faturada cancelada com sucesso");
    p.descricaoLog = QStringLiteral("Cancelamento Viagem Faturada Concluído");
    // An empty key on purpose here too; a null function would log the romaneio's number.
    p.chaveLog = [](const ConsoleMonitoramento&) { return QString(); };
    p.textoFalha = QStringLiteral("Atenção! Falha no Cancelamento da Viagem Faturada - ");
    c.ExecutaPasso(p, QStringLiteral("cancelarViagemFaturada"), c.vIdApi);
}

} // namespace tulva::integrations::monitoring_console
