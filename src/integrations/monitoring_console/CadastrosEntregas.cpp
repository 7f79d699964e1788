// The delivery-monitoring service's master data and orders: their datasets, steps and operations.
#include "integrations/monitoring_console/CadastrosEntregas.h"

#include "integrations/monitoring_console/PassosEntregas.h"

#include "platform/Connection.h"
#include "platform/Error.h"

#include <QSet>

namespace tulva::integrations::monitoring_console {

using registry::Json;

namespace {

const QString kLayout = QStringLiteral("X");
const QString kProcesso = QStringLiteral("EnviaPedidoRavex");
const QString kVerifique = QStringLiteral(", verifique no console de integração");

std::string S(const QString& t) { return t.toStdString(); }
// Prints the whole number without exponent or decimals: 1234567 gives "1234567", where Qt's
// default format with six digits would give "1.23457e+06". The keys are held as double, so every
// key put in a text or a body passes through here.
QString Numero(double v) { return QString::number(v, 'f', 0); }
// A null column becomes empty text. The operations below depend on it: an empty id means that the
// record was not yet sent to the service.
QString T(const platform::Result& r, int linha, const char* coluna) { return r.value(linha, coluna).toString(); }
// A null column becomes 0; GravaLugar reads a delivery place of 0 as no delivery place.
double D(const platform::Result& r, int linha, const char* coluna) { return r.value(linha, coluna).toDouble(); }

// A number's display text (no thousands separator, a decimal comma, no trailing zeros) and the
// same with a decimal point, for the fields the service reads as numbers.
QString Virgula(const char* expressao)
{
    // 12.50 becomes "12,5" and 1000.00 becomes "1000"; a null stays null. The expression is pasted
    // into the SQL text, so it has to be one written in the code; values go in as bound
    // parameters.
    return QStringLiteral("replace(trim_scale((%1)::numeric)::text, '.', ',')").arg(QString::fromLatin1(expressao));
}
// The same with the point kept: 12.50 becomes "12.5".
QString Ponto(const char* expressao) { return QStringLiteral("trim_scale((%1)::numeric)::text").arg(QString::fromLatin1(expressao)); }

// The single quotes belong to the value, since it replaces a marker directly inside to_char. T and
// Z stand in double quotes there and come out as plain letters: half past two in the afternoon
// ends in "T14:30:00.000Z", with the hour as stored.
const char* const kIso = "'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"'";

// A lookup's answer: the first "id" anywhere in it. An accepted answer without one found nothing.
QString IdResposta(const Json& resposta)
{
    return registry::getCamposJsonString(QString::fromStdString(resposta.dump()), QStringLiteral("id"));
}
// Both conditions are needed: an accepted answer with an empty result has no id to store, and the
// lookups that use this test must count it as not found.
bool Encontrado(int status, const Json& resposta) { return AceitoRavex(status, resposta) && !IdResposta(resposta).isEmpty(); }

// A step of the service whose failed answer and client errors reach its handler with its texts.
Passo PassoCadastro(const QString& inicio, const QString& pendente, const QString& falha, bool relanca)
{
    // Starts from the service's common step and sets the texts on top of it. The caller still has
    // to give what is particular to the step: body or markers, what to store and the log's key.
    Passo p = PassoRavex(inicio);
    p.fechamento = kVerifique;
    p.textoPendente = pendente;
    // falha is the middle of the sentence and has to read on from "Falha": "no Envio do Veículo"
    // gives "Atenção! Falha no Envio do Veículo - ".
    p.textoFalha = QStringLiteral("Atenção! Falha ") + falha + QStringLiteral(" - ");
    p.relanca = relanca;
    return p;
}

} // namespace

// Reads the vehicle's type together with its owner, the carrier. Both are inner joins, so a
// vehicle that lacks either gives no row and nullopt, which EnviaCargaRavex turns into an error.
std::optional<TipoVeiculoRavex> Q_TipoVeiculo(platform::Connection& banco, double codigoEquipamento)
{
    // The tare is that of the type, not of this vehicle: the largest among all equipment of the
    // type, so 7000 and 7500 give "7500". The three numbers are filled into the markers in the
    // order of the arg call, and here all of them carry a decimal comma.
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT pr.cnpj_cpf, pr.id_integracao_ravex AS transportadorid, pr.descricao AS nome,
               t.id_integracao_ravex AS tipoveiculoid, t.codigo_tipo, %1 AS peso, %2 AS cubagem,
               (SELECT %3 FROM tulva_fro.v_equipamento o WHERE o.codigo_tipo = t.codigo_tipo) AS tara,
               e.numero_patrimonio AS frota, e.numero_placa, pr.codigo_proprietario
          FROM tulva_fro.v_equipamento e
          JOIN tulva_fro.tipo_frota t ON t.codigo_tipo = e.codigo_tipo
          JOIN tulva_fro.proprietario pr ON pr.codigo_proprietario = e.codigo_proprietario
         WHERE e.codigo_equipamento = :codigo_equipamento)")
                                              .arg(Virgula("t.capacidade_kg"), Virgula("t.capacidade_m3"), Virgula("max(o.tara_kg)")),
                                          {{QStringLiteral("codigo_equipamento"), codigoEquipamento}});
    if (r.rowCount() == 0) return std::nullopt;
    TipoVeiculoRavex t;
    t.cnpjCpf = T(r, 0, "cnpj_cpf");
    t.transportadorId = T(r, 0, "transportadorid");
    t.nome = T(r, 0, "nome");
    t.tipoVeiculoId = T(r, 0, "tipoveiculoid");
    t.codigoTipo = D(r, 0, "codigo_tipo");
    t.peso = T(r, 0, "peso");
    t.cubagem = T(r, 0, "cubagem");
    t.tara = T(r, 0, "tara");
    t.frota = T(r, 0, "frota");
    t.numeroPlaca = T(r, 0, "numero_placa");
    t.codigoProprietario = D(r, 0, "codigo_proprietario");
    return t;
}

// Reads the vehicle with the ids that the service gave its carrier and its type. These are the
// values stored at the moment of the call, so it has to run after the steps that store them.
std::optional<VeiculoRavex> Q_Veiculo(platform::Connection& banco, double codigoEquipamento)
{
    // Weight and tare go with a decimal point and the cubic capacity with a comma, unlike in
    // Q_TipoVeiculo: 12500.5 kg is "12500.5" here and "12500,5" there. Wheel types 02 and 05 give
    // "2"; any other, and a missing one, gives "3", which CorpoVeiculo sends as "eixos".
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT pr.id_integracao_ravex AS transportadorid, t.id_integracao_ravex AS tipoveiculoid,
               e.numero_patrimonio AS frota, e.numero_placa AS placa, %1 AS peso, %2 AS cubagem, %3 AS tara,
               CASE WHEN e.tipo_rodado IN ('02', '05') THEN '2' ELSE '3' END AS tipo_rodado,
               pr.codigo_proprietario, pr.cnpj_cpf, e.codigo_equipamento, e.id_integracao_ravex AS equipamentoid
          FROM tulva_fro.v_equipamento e
          JOIN tulva_fro.tipo_frota t ON t.codigo_tipo = e.codigo_tipo
          JOIN tulva_fro.proprietario pr ON pr.codigo_proprietario = e.codigo_proprietario
         WHERE e.codigo_equipamento = :codigo_equipamento)")
                                              .arg(Ponto("t.capacidade_kg"), Virgula("t.capacidade_m3"), Ponto("e.tara_kg")),
                                          {{QStringLiteral("codigo_equipamento"), codigoEquipamento}});
    if (r.rowCount() == 0) return std::nullopt;
    VeiculoRavex v;
    v.transportadorId = T(r, 0, "transportadorid");
    v.tipoVeiculoId = T(r, 0, "tipoveiculoid");
    v.frota = T(r, 0, "frota");
    v.placa = T(r, 0, "placa");
    v.peso = T(r, 0, "peso");
    v.cubagem = T(r, 0, "cubagem");
    v.tara = T(r, 0, "tara");
    v.tipoRodado = T(r, 0, "tipo_rodado");
    v.codigoProprietario = D(r, 0, "codigo_proprietario");
    v.cnpjCpf = T(r, 0, "cnpj_cpf");
    v.codigoEquipamento = D(r, 0, "codigo_equipamento");
    v.equipamentoId = T(r, 0, "equipamentoid");
    return v;
}

// Gathers in one row what the group, state, city, reference point and order steps need. The client
// is the one the goods are sent to when the order names one, else the buyer. An order whose client
// has no client type is not found, because that join is an inner one; delivery place, city and
// company parameters may be missing.
std::optional<PedidoRavex> Q_Pedido(platform::Connection& banco, double empresa, double pedido)
{
    // One test repeats through the columns: with a delivery place, the address, district, postal
    // code, coordinates, city and service ids come from it, else from the client. Keep the
    // branches together when changing one, or the address would mix two places. The value is
    // rounded after the sum: 3 x 10.255 = 30.765 gives "30.77", and an order without items gives
    // "0".
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT p.sequencial_pedido, to_char(p.data_entrega, %1) AS data_entrega, to_char(p.data_emissao, %1) AS data_emissao,
               (SELECT %2 FROM tulva_ven.item_pedido i WHERE i.sequencial_pedido = p.sequencial_pedido) AS valor,
               p.observacao, c.codigo_cliente, c.cgc, c.inscricao_estadual, c.razao_social, c.email, c.contato,
               substr(tulva.so_numero(tulva_ven_pkg_entidade.telefone_entidade(c.id_entidade, NULL)), 1, 20) AS telefone,
               CASE WHEN le.sequencial_local_entrega IS NOT NULL
                    THEN le.endereco || CASE WHEN nvl(le.numero, '') <> '' THEN ', ' || le.numero ELSE '' END
                    ELSE c.endereco || CASE WHEN nvl(c.numero, '') <> '' THEN ', ' || c.numero ELSE '' END END AS endereco,
               nvl(CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.bairro ELSE c.bairro END, ' ') AS bairro,
               substr(tulva.so_numero(CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.cep ELSE c.cep END), 1, 10) AS cep,
               %3 AS longitude, %4 AS latitude,
               CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN cl.uf ELSE c.uf END AS uf,
               CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN cl.descricao ELSE c.cidade END AS cidade,
               CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.id_cidade_ravex ELSE c.id_cidade_ravex END AS id_cidade_ravex,
               CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.id_uf_ravex ELSE c.id_uf_ravex END AS id_uf_ravex,
               CASE WHEN cl.uf IS NOT NULL THEN 'localEntrega' ELSE 'cliente' END AS identificauf,
               le.sequencial_local_entrega, tc.id_integracao_ravex AS gruporeferenciaid,
               c.id_integracao_ravex AS pontoreferenciaid, p.id_integracao_ravex AS ped_integracao_ravex,
               pa.id_empresa_ravex::text AS unidadeid
          FROM tulva_ven.pedido p
          JOIN tulva_fin.cliente c ON c.codigo_cliente = nvl(p.codigo_cliente_remessa, p.codigo_cliente)
          JOIN tulva_fin.tipo_cliente tc ON tc.sequencial_tipo_cliente = c.sequencial_tipo_cliente
          LEFT JOIN tulva_fin.local_entrega le ON le.sequencial_local_entrega = p.sequencial_local_entrega
          LEFT JOIN tulva_fin.cidade cl ON cl.codigo_cidade = le.codigo_cidade
          LEFT JOIN tulva_ven.parametros pa ON pa.codigo_empresa = p.codigo_empresa
         WHERE p.codigo_empresa = :codigo_empresa AND p.sequencial_pedido = :sequencial_pedido)")
                                              .arg(QString::fromLatin1(kIso), Ponto("round(nvl(sum(i.quantidade * i.valor_unitario), 0), 2)"),
                                                   Virgula("nvl(CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.longitude ELSE c.longitude END, 0)"),
                                                   Virgula("nvl(CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.latitude ELSE c.latitude END, 0)")),
                                          {{QStringLiteral("codigo_empresa"), empresa}, {QStringLiteral("sequencial_pedido"), pedido}});
    if (r.rowCount() == 0) return std::nullopt;
    PedidoRavex p;
    p.sequencialPedido = D(r, 0, "sequencial_pedido");
    p.dataEntrega = T(r, 0, "data_entrega");
    p.dataEmissao = T(r, 0, "data_emissao");
    p.valor = T(r, 0, "valor");
    p.observacao = T(r, 0, "observacao");
    p.codigoCliente = D(r, 0, "codigo_cliente");
    p.cgc = T(r, 0, "cgc");
    p.inscricaoEstadual = T(r, 0, "inscricao_estadual");
    p.razaoSocial = T(r, 0, "razao_social");
    p.email = T(r, 0, "email");
    p.contato = T(r, 0, "contato");
    p.telefone = T(r, 0, "telefone");
    p.endereco = T(r, 0, "endereco");
    p.bairro = T(r, 0, "bairro");
    p.cep = T(r, 0, "cep");
    p.longitude = T(r, 0, "longitude");
    p.latitude = T(r, 0, "latitude");
    p.uf = T(r, 0, "uf");
    p.cidade = T(r, 0, "cidade");
    p.idCidadeRavex = T(r, 0, "id_cidade_ravex");
    p.idUfRavex = T(r, 0, "id_uf_ravex");
    // Depends on the state found through the delivery place's city, not just on there being a
    // delivery place; GravaLugar chooses the table to update by it.
    p.identificaUF = T(r, 0, "identificauf");
    p.sequencialLocalEntrega = D(r, 0, "sequencial_local_entrega");
    p.grupoReferenciaId = T(r, 0, "gruporeferenciaid");
    p.pontoReferenciaId = T(r, 0, "pontoreferenciaid");
    p.pedIntegracaoRavex = T(r, 0, "ped_integracao_ravex");
    p.unidadeId = T(r, 0, "unidadeid");
    return p;
}

// Tells whether the client and its type are already known to the service: an empty id means not
// yet sent. The type is an outer join, so a client without one still comes back, with 0 as its
// type's key.
std::optional<ClienteRavex> Q_ValidaClienteRavex(platform::Connection& banco, double codigoCliente)
{
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT c.codigo_cliente, c.sequencial_tipo_cliente, c.id_integracao_ravex AS cliente_integracao_ravex,
               tc.id_integracao_ravex AS tipo_cliente_integracao_ravex
          FROM tulva_fin.cliente c
          LEFT JOIN tulva_fin.tipo_cliente tc ON tc.sequencial_tipo_cliente = c.sequencial_tipo_cliente
         WHERE c.codigo_cliente = :codigo_cliente)"),
                                          {{QStringLiteral("codigo_cliente"), codigoCliente}});
    if (r.rowCount() == 0) return std::nullopt;
    ClienteRavex c;
    c.codigoCliente = D(r, 0, "codigo_cliente");
    c.sequencialTipoCliente = D(r, 0, "sequencial_tipo_cliente");
    c.clienteIntegracaoRavex = T(r, 0, "cliente_integracao_ravex");
    c.tipoClienteIntegracaoRavex = T(r, 0, "tipo_cliente_integracao_ravex");
    return c;
}

// Gives the order's items in key order, each with the ids of its order, its product and itself.
// The ids are a picture of the moment of reading, so EnviaPedidoRavex reads the list once for the
// products and again, after the order is stored, for the items.
QList<ItemPedidoRavex> Q_ItemPedido(platform::Connection& banco, double empresa, double pedido)
{
    // The window count puts the number of rows on each row, so three items carry 3 three times;
    // EnviaPedidoRavex compares it with the items it has passed.
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT %1 AS quantidade, %2 AS valor_unitario, i.sequencial_item_pedido, i.id_integracao_ravex AS item_integracao_ravex,
               p.id_integracao_ravex AS ped_integracao_ravex, pr.id_integracao_ravex AS prod_integracao_ravex,
               pr.codigo_produto::text AS codigo_produto, pr.sequencial_produto, pr.descricao, pr.unidade_medida_indea,
               %3 AS peso_bruto, %4 AS peso_liquido, %5 AS preco_venda, count(1) OVER () AS total_registro
          FROM tulva_ven.pedido p
          JOIN tulva_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido
          JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
         WHERE p.codigo_empresa = :codigo_empresa AND p.sequencial_pedido = :sequencial_pedido
         ORDER BY i.sequencial_item_pedido)")
                                              .arg(Ponto("i.quantidade"), Ponto("i.valor_unitario"), Virgula("pr.peso_bruto"),
                                                   Virgula("pr.peso_liquido"), Virgula("pr.preco_venda")),
                                          {{QStringLiteral("codigo_empresa"), empresa}, {QStringLiteral("sequencial_pedido"), pedido}});
    QList<ItemPedidoRavex> l;
    for (int k = 0; k < r.rowCount(); ++k) {
        ItemPedidoRavex i;
        i.quantidade = T(r, k, "quantidade");
        i.valorUnitario = T(r, k, "valor_unitario");
        i.sequencialItemPedido = D(r, k, "sequencial_item_pedido");
        i.itemIntegracaoRavex = T(r, k, "item_integracao_ravex");
        i.pedIntegracaoRavex = T(r, k, "ped_integracao_ravex");
        i.prodIntegracaoRavex = T(r, k, "prod_integracao_ravex");
        i.codigoProduto = T(r, k, "codigo_produto");
        i.sequencialProduto = D(r, k, "sequencial_produto");
        i.descricao = T(r, k, "descricao");
        i.unidadeMedidaIndea = T(r, k, "unidade_medida_indea");
        i.pesoBruto = T(r, k, "peso_bruto");
        i.pesoLiquido = T(r, k, "peso_liquido");
        i.precoVenda = T(r, k, "preco_venda");
        i.totalRegistro = r.value(k, "total_registro").toInt();
        l.append(i);
    }
    return l;
}

// One row for each product of the order, with its quantity and weight added up over the item rows.
// An order without items gives an empty list.
QList<PesoPedidoRavex> Q_Peso(platform::Connection& banco, double empresa, double pedido)
{
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT pr.codigo_produto::text AS codigo_produto, %1 AS caixas,
               to_char(nvl(sum(CASE WHEN i.expedido = 1 AND nvl(i.modo_embarque, ' ') <> 'b' THEN nvl(i.quantidade_peso, i.quantidade)
                                    WHEN i.tipo_unidade_medida = 'u' THEN i.quantidade * nvl(i.peso_medio, pr.peso_liquido)
                                    ELSE i.quantidade END), 0), 'FM999999999990.00') AS peso_bruto
          FROM tulva_ven.pedido p
          JOIN tulva_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido
          JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
         WHERE p.codigo_empresa = :codigo_empresa AND p.sequencial_pedido = :sequencial_pedido
         GROUP BY pr.codigo_produto
         ORDER BY pr.codigo_produto)")
                                              .arg(Virgula("nvl(sum(i.quantidade), 0)")),
                                          {{QStringLiteral("codigo_empresa"), empresa}, {QStringLiteral("sequencial_pedido"), pedido}});
    QList<PesoPedidoRavex> l;
    for (int k = 0; k < r.rowCount(); ++k) l.append({T(r, k, "codigo_produto"), T(r, k, "caixas"), T(r, k, "peso_bruto")});
    return l;
}

// Reads the order and its client again and copies their keys to the console, where later steps
// take them from. It is called again after steps that store an id, because the structures in dados
// do not change by themselves.
void openQuerys(ConsoleMonitoramento& c, const QString& layout, const QString& processo, DadosPedidoRavex& dados,
                double pedidoJanela)
{
    // For another layout or process nothing happens: dados and the console's keys stay as they
    // were before the call.
    if (layout != kLayout || processo != kProcesso) return;
    // The routing window's order is taken before the datasets are opened: opened first, they held
    // the order sent before (none on a console's first order), so the reference group's id went
    // to that order's client type, or nowhere.
    c.vSequencialPedido = pedidoJanela;
    // Read under the console's company, so vCodigoEmpresa has to be set before; an order of
    // another company counts as not found.
    dados.pedido = Q_Pedido(c.sessao(), c.vCodigoEmpresa, c.vSequencialPedido);
    // Without an order there is no client to look for, and the client of an earlier reading is
    // cleared instead of being left beside it.
    dados.cliente = dados.pedido ? Q_ValidaClienteRavex(c.sessao(), dados.pedido->codigoCliente) : std::nullopt;
    // When no client was read, the console keeps its earlier client and client type keys.
    if (dados.cliente) {
        c.vCodigoCliente = dados.cliente->codigoCliente;
        c.vSequencialTipoCliente = dados.cliente->sequencialTipoCliente;
    }
}

// The numbers go as text, just as Q_TipoVeiculo formatted them.
Json CorpoTipoVeiculo(const TipoVeiculoRavex& t)
{
    Json j = Json::object();
    j["nome"] = S(t.nome);
    j["peso"] = S(t.peso);
    j["cubagem"] = S(t.cubagem);
    j["tara"] = S(t.tara);
    j["descricao"] = "";
    j["ehCavalo"] = false;
    return j;
}

// Carrier and type go by the service's own ids, not by the local keys, so both have to be stored
// before the vehicle is read. The body is shared by the sending and the altering of a vehicle.
Json CorpoVeiculo(const VeiculoRavex& v)
{
    Json j = Json::object();
    j["transportadoraId"] = S(v.transportadorId);
    j["tipoVeiculoId"] = S(v.tipoVeiculoId);
    j["frota"] = S(v.frota);
    j["placa"] = S(v.placa);
    j["peso"] = S(v.peso);
    j["cubagem"] = S(v.cubagem);
    j["tara"] = S(v.tara);
    j["eixos"] = S(v.tipoRodado);
    j["spot"] = false;
    j["estrangeiro"] = false;
    return j;
}

// The group and the city go by the ids of the service, which are empty until their steps have run;
// "codigo" is the local client key. Used by both EnviarPontoReferencia and alterarPontoReferencia,
// so a change here reaches both requests.
Json CorpoPontoReferencia(const PedidoRavex& p)
{
    Json j = Json::object();
    j["codigo"] = S(Numero(p.codigoCliente));
    j["tipoPessoa"] = "F";
    j["cnPjCpf"] = S(p.cgc);
    j["numeroIdentificacao"] = S(p.inscricaoEstadual);
    j["nome"] = S(p.razaoSocial);
    j["telefone"] = S(p.telefone);
    j["email"] = S(p.email);
    j["contato"] = S(p.email);
    j["endereco"] = S(p.endereco);
    j["complemento"] = "";
    j["bairro"] = S(p.bairro);
    j["cep"] = S(p.cep);
    j["latitude"] = S(p.latitude);
    j["longitude"] = S(p.longitude);
    j["grupoReferenciaId"] = S(p.grupoReferenciaId);
    j["cidadeId"] = S(p.idCidadeRavex);
    return j;
}

// The weights carry a decimal comma, as Q_ItemPedido formats them, while the quantities in
// CorpoItemPedido carry a point.
Json CorpoProduto(const ItemPedidoRavex& i)
{
    Json j = Json::object();
    j["codigo"] = S(i.codigoProduto);
    j["descricao"] = S(i.descricao);
    j["unidade"] = S(i.unidadeMedidaIndea);
    j["pesoLiquido"] = S(i.pesoLiquido);
    j["pesoBruto"] = S(i.pesoBruto);
    return j;
}

// "numero" is the local order key and the unit and reference point are ids of the service, so the
// client has to be registered there first. The one total weight given is sent both as gross and as
// net.
Json CorpoPedido(const PedidoRavex& p, const QString& pesoTotal)
{
    Json j = Json::object();
    j["numero"] = S(Numero(p.sequencialPedido));
    j["estimativaEntrega"] = S(p.dataEntrega);
    j["dataPedido"] = S(p.dataEmissao);
    j["pesoBruto"] = S(pesoTotal);
    j["pesoLiquido"] = S(pesoTotal);
    j["valorPedido"] = S(p.valor);
    j["observacoes"] = S(p.observacao);
    j["unidadeId"] = S(p.unidadeId);
    j["pontoReferenciaId"] = S(p.pontoReferenciaId);
    return j;
}

// The product goes by the service's id, so an item must be read after its product was sent; the
// local product code is not in the body.
Json CorpoItemPedido(const ItemPedidoRavex& i)
{
    Json j = Json::object();
    j["quantidade"] = S(i.quantidade);
    j["valorUnitario"] = S(i.valorUnitario);
    j["produtoId"] = S(i.prodIntegracaoRavex);
    return j;
}

namespace {

// The step's functions are called after this one has returned, so they hold copies of the type or
// of its key, never the reference received. The other steps below follow the same rule.
Passo EnviarTipoVeiculo(const TipoVeiculoRavex& t)
{
    Passo p = PassoCadastro(QStringLiteral("Enviando Tipo Veículo..."), QStringLiteral("Envio de Tipo Veículo Pendente"),
                            QStringLiteral("no Envio do Tipo Veículo"), true);
    p.corpo = [t](const ConsoleMonitoramento&) { return CorpoTipoVeiculo(t); };
    // The id goes to the type, not to the vehicle: the next vehicle of the same type finds it
    // stored and skips this step.
    p.armazena = [tipo = t.codigoTipo](ConsoleMonitoramento& c, const Json& r) {
        GravaIdRavex(c, "UPDATE tulva_fro.tipo_frota SET id_integracao_ravex = :id WHERE codigo_tipo = :chave", DadoRavex(r), tipo);
    };
    p.linhaSucesso = QStringLiteral("Tipo Veículo enviado com sucesso...");
    p.descricaoLog = QStringLiteral("Envio de Tipo Veículo Concluído");
    p.chaveLog = [tipo = t.codigoTipo](const ConsoleMonitoramento&) { return Numero(tipo); };
    return p;
}

// Looks the carrier up by its tax number, appended to the request, so the caller skips the step
// when the number is empty.
Passo LocalizarTransportadora(const TipoVeiculoRavex& t, double proprietario)
{
    Passo p = PassoCadastro(QStringLiteral("Localizando Transportadora..."), QStringLiteral("Consulta de Transportadora Pendente"),
                            QStringLiteral("na Consulta da Transportadora"), true);
    p.metodo = "GET";
    p.chaveAnexada = [cnpj = t.cnpjCpf](const ConsoleMonitoramento&) { return cnpj; };
    // Stores the service's id on the owner and raises the flag that EnviaCargaRavex reads
    // afterwards to know that the carrier was found in this run.
    p.armazena = [proprietario](ConsoleMonitoramento& c, const Json& r) {
        const QString id = IdResposta(r);
        c.sessao().exec(QStringLiteral("UPDATE tulva_fro.proprietario SET id_integracao_ravex = :id WHERE codigo_proprietario = :chave"),
                        {{QStringLiteral("id"), id}, {QStringLiteral("chave"), proprietario}});
        c.vExisteTransportadora = true;
    };
    // Not found: the carrier stays unknown and the operation goes on.
    p.resposta = Passo::Resposta::Aviso;
    p.linhaSucesso = QStringLiteral("Atualização Transportadora enviado com sucesso...");
    // An accepted answer without an id does not pass as success, so an empty result is not taken
    // for a known carrier.
    p.sucesso = Encontrado;
    p.descricaoDaResposta = IdResposta;
    p.chaveLog = [proprietario](const ConsoleMonitoramento&) { return Numero(proprietario); };
    return p;
}

// Sends the vehicle as Q_Veiculo read it. The caller makes sure that a carrier id is known and
// that the vehicle has no id of its own yet.
Passo EnviarVeiculo(const VeiculoRavex& v)
{
    Passo p = PassoCadastro(QStringLiteral("Enviando Veículo"), QStringLiteral("Envio de Veículo Pendente"),
                            QStringLiteral("no Envio do Veículo"), true);
    p.corpo = [v](const ConsoleMonitoramento&) { return CorpoVeiculo(v); };
    p.armazena = [e = v.codigoEquipamento](ConsoleMonitoramento& c, const Json& r) {
        GravaIdRavex(c, "UPDATE tulva_fro.equipamento SET id_integracao_ravex = :id WHERE codigo_equipamento = :chave", DadoRavex(r), e);
    };
    p.descricaoDaResposta = DadoRavex;
    p.linhaSucesso = QStringLiteral("Veículo enviado com sucesso...");
    p.chaveLog = [e = v.codigoEquipamento](const ConsoleMonitoramento&) { return Numero(e); };
    return p;
}

// Registers the client's type as a group, under the description that the caller gives; this
// function does not read it from the database.
Passo EnviarGrupoReferencia(const QString& descricao, const QString& tipoLido)
{
    Passo p = PassoCadastro(QStringLiteral("Enviando Tipo de Cliente..."), QStringLiteral("Envio de Grupo de Referência Pendente"),
                            QStringLiteral("no Envio do Grupo de Referência"), true);
    p.corpo = [descricao](const ConsoleMonitoramento&) { return Json{{"nome", S(descricao)}}; };
    // The type's key is taken from the console when the answer is stored, not when the step is
    // built, so openQuerys must have read this order's client before.
    p.armazena = [](ConsoleMonitoramento& c, const Json& r) {
        GravaIdRavex(c, "UPDATE tulva_fin.tipo_cliente SET id_integracao_ravex = :id WHERE sequencial_tipo_cliente = :chave",
                     DadoRavex(r), c.vSequencialTipoCliente);
    };
    p.linhaSucesso = QStringLiteral("Tipo de Cliente enviado com sucesso...");
    p.descricaoLog = QStringLiteral("Confirmação de Envio do Grupo de Referência Concluído");
    p.chaveLog = [tipoLido](const ConsoleMonitoramento&) { return tipoLido; };
    return p;
}

// The state and city go to the delivery place when the order's state came from it, else to the client.
void GravaLugar(ConsoleMonitoramento& c, const PedidoRavex& p, const char* coluna, const QString& id)
{
    // Example: an order with delivery place 15 whose city gave the state updates local_entrega 15;
    // without a place, or with the state taken from the client, the client's row is updated.
    // Q_Pedido reads the ids back from the delivery place whenever there is one.
    const bool local = p.identificaUF == u"localEntrega" && p.sequencialLocalEntrega != 0;
    const QString sql = local ? QStringLiteral("UPDATE tulva_fin.local_entrega SET %1 = :id WHERE sequencial_local_entrega = :chave")
                              : QStringLiteral("UPDATE tulva_fin.cliente SET %1 = :id WHERE codigo_cliente = :chave");
    // A column name cannot be a bound parameter, so it is put into the text; it has to be a fixed
    // name from the code, as in the two calls below. The key follows the same choice as the table.
    c.sessao().exec(sql.arg(QString::fromLatin1(coluna)),
                    {{QStringLiteral("id"), id}, {QStringLiteral("chave"), local ? p.sequencialLocalEntrega : p.codigoCliente}});
}

// Asks for the state by its abbreviation, with Brazil as the country, and stores the id found
// through GravaLugar. EnviaPedidoRavex runs it just when the order's place has no state id.
Passo ObterEstado(const PedidoRavex& pedido)
{
    Passo p = PassoCadastro(QStringLiteral("Buscando Estado..."), QStringLiteral("Localiza ObterEstado Pendente"),
                            QStringLiteral("no ObterEstado"), false);
    p.metodo = "GET";
    p.marcadores = [uf = pedido.uf](const ConsoleMonitoramento&) {
        return QList<QPair<QString, QString>>{{QStringLiteral(":sigla"), uf}, {QStringLiteral(":pais"), QStringLiteral("Brasil")}};
    };
    // The whole order is copied into the function because GravaLugar needs its place, its client
    // and the origin of the state to choose the row.
    p.armazena = [pedido](ConsoleMonitoramento& c, const Json& r) { GravaLugar(c, pedido, "id_uf_ravex", IdResposta(r)); };
    p.sucesso = Encontrado;
    p.verificacao = Passo::Verificacao::Marca;
    p.resposta = Passo::Resposta::Aviso;
    p.textoAviso = QStringLiteral("Estado não encontrada");
    p.linhaSucesso = QStringLiteral("Estado encontrado com sucesso...");
    p.descricaoLog = QStringLiteral("ObterEstado");
    p.chaveLog = [n = pedido.sequencialPedido](const ConsoleMonitoramento&) { return Numero(n); };
    p.marcaErro = true;
    return p;
}

// Looks the city up by name within a state, so the state's id must be known first. The caller
// reads the order again after ObterEstado to pass the id just stored.
Passo ObterCidade(const PedidoRavex& pedido, const QString& estadoId)
{
    Passo p = PassoRavex(QStringLiteral("Buscando Cidade..."));
    p.inicioAposVerificacao = true;
    p.metodo = "GET";
    p.marcadores = [estadoId, cidade = pedido.cidade](const ConsoleMonitoramento&) {
        return QList<QPair<QString, QString>>{{QStringLiteral(":estadoId"), estadoId}, {QStringLiteral(":nome"), cidade}};
    };
    // The same order data as for the state leads GravaLugar to the same table, so both ids end up
    // on one row.
    p.armazena = [pedido](ConsoleMonitoramento& c, const Json& r) { GravaLugar(c, pedido, "id_cidade_ravex", IdResposta(r)); };
    p.sucesso = Encontrado;
    p.verificacao = Passo::Verificacao::Marca;
    p.resposta = Passo::Resposta::Aviso;
    p.textoAviso = QStringLiteral("Cidade não encontrada");
    p.linhaSucesso = QStringLiteral("Cidade encontrado com sucesso...");
    p.descricaoLog = QStringLiteral("ObterCidade");
    p.chaveLog = [n = pedido.sequencialPedido](const ConsoleMonitoramento&) { return Numero(n); };
    // A client error: the red line with its text, false and vErro.
    p.textoFalha.clear();
    p.fechamento.clear();
    p.marcaErro = true;
    return p;
}

// Registers the client as a reference point. Group and city ids come from the order as last read,
// so the caller reads it again just before.
Passo EnviarPontoReferencia(const PedidoRavex& pedido)
{
    Passo p = PassoCadastro(QStringLiteral("Enviando Ponto de Referencia..."), QStringLiteral("Envio de Ponto de Referência Pendente"),
                            QStringLiteral("no Envio do Ponto de Referência"), true);
    p.corpo = [pedido](const ConsoleMonitoramento&) { return CorpoPontoReferencia(pedido); };
    // Stored under the console's client, which openQuerys set from this same order; that is the
    // delivery client when the order has one.
    p.armazena = [](ConsoleMonitoramento& c, const Json& r) {
        GravaIdRavex(c, "UPDATE tulva_fin.cliente SET id_integracao_ravex = :id WHERE codigo_cliente = :chave", DadoRavex(r),
                     c.vCodigoCliente);
    };
    p.linhaSucesso = QStringLiteral("Ponto de Referência enviado com sucesso...");
    p.descricaoLog = QStringLiteral("Envio de Ponto de Referência Concluído");
    // The log's key is the id received in the answer, not a local key as in most of the other
    // steps.
    p.chaveDaResposta = DadoRavex;
    return p;
}

// Takes an item row, but sends and stores by product: the id goes to the product's own record, so
// later orders with it skip the step.
Passo EnviarProduto(const ItemPedidoRavex& i)
{
    Passo p = PassoCadastro(QStringLiteral("Enviando Produto: ") + Numero(i.sequencialProduto),
                            QStringLiteral("Envio de Produto Pendente"), QStringLiteral("no Envio do Produto"), false);
    p.corpo = [i](const ConsoleMonitoramento&) { return CorpoProduto(i); };
    p.armazena = [produto = i.sequencialProduto](ConsoleMonitoramento& c, const Json& r) {
        GravaIdRavex(c, "UPDATE tulva_ven.produto SET id_integracao_ravex = :id WHERE sequencial_produto = :chave", DadoRavex(r), produto);
    };
    p.linhaSucesso = QStringLiteral("Produto: ") + Numero(i.sequencialProduto) + QStringLiteral(" enviado com sucesso!");
    p.descricaoLog = QStringLiteral("Envio de Produto Concluído");
    p.chaveLog = [produto = i.sequencialProduto](const ConsoleMonitoramento&) { return Numero(produto); };
    return p;
}

// Sends the order's header alone; the items follow one by one through EnviarItemPedido. The total
// weight comes ready from the caller, with a point and two decimals.
Passo EnviarPedido(const PedidoRavex& pedido, const QString& pesoTotal)
{
    Passo p = PassoCadastro(QStringLiteral("Enviando Pedido"), QStringLiteral("Envio de Pedido Pendente"),
                            QStringLiteral("no Envio do Pedido"), false);
    p.fechamento = QStringLiteral(", verique no console de integração");
    p.corpo = [pedido, pesoTotal](const ConsoleMonitoramento&) { return CorpoPedido(pedido, pesoTotal); };
    // Once this id is stored, a new run of the operation skips the header and goes on with the
    // items.
    p.armazena = [n = pedido.sequencialPedido](ConsoleMonitoramento& c, const Json& r) {
        GravaIdRavex(c, "UPDATE tulva_ven.pedido SET id_integracao_ravex = :id WHERE sequencial_pedido = :chave", DadoRavex(r), n);
    };
    p.descricaoLog = QStringLiteral("Confirmação de Envio do Pedido Concluído");
    p.chaveDaResposta = DadoRavex;
    return p;
}

// Sends one item under its order. The id is stored on the item row, so a run cut short goes on
// from the items that still have none.
Passo EnviarItemPedido(const ItemPedidoRavex& i)
{
    Passo p = PassoCadastro(QStringLiteral("Enviando Item: ") + Numero(i.sequencialItemPedido),
                            QStringLiteral("Envio de Itens do Pedido Pendente"), QStringLiteral("no Envio de Itens do Pedido"), false);
    // The order's id in the service fills the marker of the request. It comes with the item, so a
    // list read before the order was stored would leave it empty.
    p.marcadores = [id = i.pedIntegracaoRavex](const ConsoleMonitoramento&) {
        return QList<QPair<QString, QString>>{{QStringLiteral(":id_pedido"), id}};
    };
    p.corpo = [i](const ConsoleMonitoramento&) { return CorpoItemPedido(i); };
    p.armazena = [item = i.sequencialItemPedido](ConsoleMonitoramento& c, const Json& r) {
        GravaIdRavex(c, "UPDATE tulva_ven.item_pedido SET id_integracao_ravex = :id WHERE sequencial_item_pedido = :chave",
                     DadoRavex(r), item);
    };
    p.resposta = Passo::Resposta::Silencio;
    p.linhaSucesso = QStringLiteral("Itens do Pedido: ") + Numero(i.sequencialItemPedido) + QStringLiteral(" enviado com sucesso...");
    p.descricaoLog = QStringLiteral("Confirmação de Envio de Itens do Pedido Concluído");
    p.chaveLog = [item = i.sequencialItemPedido](const ConsoleMonitoramento&) { return Numero(item); };
    return p;
}

// The order's integration row: written "E" once every item row was passed, an "E" left as it is.
void GravaPedidoIntegracao(ConsoleMonitoramento& c, double pedido)
{
    // Takes the row with the lowest key when the order has several. With no row one is inserted,
    // so calling it twice for an order adds a single row.
    const platform::Result r = c.sessao().exec(QStringLiteral(R"(
        SELECT id_pedido_integracao, situacao_integracao FROM tulva_ven.pedido_integracao
         WHERE sequencial_pedido = :sequencial_pedido ORDER BY id_pedido_integracao LIMIT 1)"),
                                               {{QStringLiteral("sequencial_pedido"), pedido}});
    if (r.rowCount() == 0) {
        c.sessao().exec(QStringLiteral(R"(
            INSERT INTO tulva_ven.pedido_integracao (id_pedido_integracao, sequencial_pedido, situacao_pedido,
                                                     situacao_integracao, nome_arquivo)
            VALUES (nextval('tulva_ven.sq_pedido_integracao'), :sequencial_pedido, 'F', 'E', 'API'))"),
                        {{QStringLiteral("sequencial_pedido"), pedido}});
    } else if (T(r, 0, "situacao_integracao") != u"E") {
        c.sessao().exec(QStringLiteral("UPDATE tulva_ven.pedido_integracao SET situacao_integracao = 'E' WHERE id_pedido_integracao = :id"),
                        {{QStringLiteral("id"), r.value(0, "id_pedido_integracao")}});
    }
}

} // namespace

// Registers a vehicle in the order the service needs: type, carrier, vehicle. Type and vehicle are
// sent just when they have no id stored, so a new call after a failure takes up where the last one
// stopped; the carrier is looked up each time there is a tax number.
void EnviaCargaRavex(ConsoleMonitoramento& c, const QString& layout, double codigoVeiculo)
{
    (void)layout; // the steps run against the layout's API, whatever it is
    const std::optional<TipoVeiculoRavex> tipo = Q_TipoVeiculo(c.sessao(), codigoVeiculo);
    if (!tipo)
        throw platform::Error(QStringLiteral("Veículo %1 sem tipo de frota ou proprietário cadastrado.").arg(Numero(codigoVeiculo)));
    // A type that already has an id is not sent again. When the step reports false the operation
    // ends here, since the vehicle needs the type's id.
    if (tipo->tipoVeiculoId.isEmpty() && !c.ExecutaPasso(EnviarTipoVeiculo(*tipo), QStringLiteral("enviarTipoVeiculo"), c.vIdApi))
        return;
    // The flag lives in the console and outlasts a call; left as it was, the carrier found for an
    // earlier vehicle would pass for this one's.
    c.vExisteTransportadora = false;
    // An owner without a tax number skips the lookup and the operation goes on with whatever
    // carrier id is stored.
    if (!tipo->cnpjCpf.isEmpty()
        && !c.ExecutaPasso(LocalizarTransportadora(*tipo, tipo->codigoProprietario), QStringLiteral("localizarTransportadora"), c.vIdApi))
        return;
    // Read after the type and the carrier, so that the vehicle carries the ids just stored.
    const std::optional<VeiculoRavex> veiculo = Q_Veiculo(c.sessao(), codigoVeiculo);
    if (!veiculo) return;
    // The service takes a vehicle only under a carrier it knows.
    const bool transportadoraConhecida = c.vExisteTransportadora || !veiculo->transportadorId.isEmpty();
    // The notice speaks of this run's lookup and does not by itself stop the sending: with nothing
    // found now but an id stored earlier on the owner, the line is shown and the vehicle is still
    // sent.
    if (!c.vExisteTransportadora) c.exibirLog(QStringLiteral("Transportadora não localizada"), CorAviso());
    // A vehicle that already has an id is left alone; changes to it go through
    // alterarVeiculoRavex.
    if (transportadoraConhecida && veiculo->equipamentoId.isEmpty())
        c.ExecutaPasso(EnviarVeiculo(*veiculo), QStringLiteral("enviarVeiculo"), c.vIdApi);
}

// Registers an order with all it depends on: client type, state and city, reference point,
// products, header and items. Each registration is skipped when its id is already stored, and a
// step that reports false ends the run, so calling again resumes at the first one still without an
// id. The repeated openQuerys calls bring the ids just stored into the next bodies.
void EnviaPedidoRavex(ConsoleMonitoramento& c, const QString& layout, double pedido, const QString& descricaoTipoCliente)
{
    DadosPedidoRavex d;
    openQuerys(c, layout, kProcesso, d, pedido);
    // For another layout openQuerys reads nothing, so a missing order is an error for this layout
    // alone.
    if (layout == kLayout && !d.pedido)
        throw platform::Error(QStringLiteral("Pedido %1 não localizado na empresa.").arg(Numero(pedido)));
    // With no client read, the empty structure has empty ids, which reads as not yet registered.
    const ClienteRavex cliente = d.cliente.value_or(ClienteRavex{});
    if (cliente.tipoClienteIntegracaoRavex.isEmpty()
        && !c.ExecutaPasso(EnviarGrupoReferencia(descricaoTipoCliente, cliente.tipoClienteIntegracaoRavex),
                           QStringLiteral("enviarGrupoReferencia"), c.vIdApi))
        return;
    // Brings the group's new id into the order data; the reference point's body sends it.
    openQuerys(c, layout, kProcesso, d, pedido);
    const PedidoRavex p0 = d.pedido.value_or(PedidoRavex{});
    // A client that the service already knows skips place and reference point altogether, even
    // when the order has a delivery place without ids.
    if (d.cliente.value_or(ClienteRavex{}).clienteIntegracaoRavex.isEmpty()) {
        // The city's id is enough: the state served just to find it and is not part of the
        // reference point's body.
        if (!p0.idCidadeRavex.isEmpty()) {
            c.exibirLog(QStringLiteral("Cidade e Estado já parametrizados..."), CorProgresso());
        } else {
            // The state is looked up just when its id is missing; the city is then looked up in
            // either case.
            if (p0.idUfRavex.isEmpty() && !c.ExecutaPasso(ObterEstado(p0), QStringLiteral("obterEstado"), c.vIdApi)) return;
            // The city is looked up under the state id as stored now, for the same row as the state.
            openQuerys(c, layout, kProcesso, d, pedido);
            const PedidoRavex p1 = d.pedido.value_or(PedidoRavex{});
            if (!c.ExecutaPasso(ObterCidade(p1, p1.idUfRavex), QStringLiteral("obterCidade"), c.vIdApi)) return;
        }
        // Without this reading the reference point would go with the empty city id from before the
        // lookup.
        openQuerys(c, layout, kProcesso, d, pedido);
        if (!c.ExecutaPasso(EnviarPontoReferencia(d.pedido.value_or(PedidoRavex{})), QStringLiteral("enviarPontoReferencia"), c.vIdApi))
            return;
    }
    // Each product without an id is sent once, whatever the number of its item rows.
    QSet<double> enviados;
    // The list is read once, before the loop, so the id stored for a product does not show on its
    // other rows. For rows A, A, B without ids, the set is what keeps the second A from being sent
    // again.
    for (const ItemPedidoRavex& i : Q_ItemPedido(c.sessao(), c.vCodigoEmpresa, c.vSequencialPedido)) {
        c.vSequencialProduto = i.sequencialProduto;
        if (!i.prodIntegracaoRavex.isEmpty() || enviados.contains(i.sequencialProduto)) continue;
        if (!c.ExecutaPasso(EnviarProduto(i), QStringLiteral("enviarProdutos"), c.vIdApi)) return;
        // Marked after the step reports true; a false one has already ended the operation.
        enviados.insert(i.sequencialProduto);
    }
    // Read again so that the header carries the reference point's id just stored.
    openQuerys(c, layout, kProcesso, d, pedido);
    const PedidoRavex p2 = d.pedido.value_or(PedidoRavex{});
    if (p2.pedIntegracaoRavex.isEmpty()) {
        // The order's weight is the sum of its products' rows.
        double peso = 0;
        for (const PesoPedidoRavex& q : Q_Peso(c.sessao(), c.vCodigoEmpresa, c.vSequencialPedido)) peso += q.pesoBruto.toDouble();
        if (!c.ExecutaPasso(EnviarPedido(p2, QString::number(peso, 'f', 2)), QStringLiteral("enviarPedido"), c.vIdApi)) return;
    }
    // A second reading is needed: the first was made before the products and the order had their
    // ids, and both go into an item's request.
    const QList<ItemPedidoRavex> itens = Q_ItemPedido(c.sessao(), c.vCodigoEmpresa, c.vSequencialPedido);
    int contador = 0;
    // The count comes from the query's first row, as all rows carry the same; without rows it is
    // 0.
    const int total = itens.isEmpty() ? 0 : itens.first().totalRegistro;
    for (const ItemPedidoRavex& i : itens) {
        c.vSequencialItemPedido = i.sequencialItemPedido;
        if (i.itemIntegracaoRavex.isEmpty() && !c.ExecutaPasso(EnviarItemPedido(i), QStringLiteral("enviarItensPedido"), c.vIdApi))
            return;
        // Counts the items sent now and those that already had an id, so a resumed run also
        // reaches the total.
        ++contador;
    }
    if (contador != total) return;
    // Comes last, so the order is marked as integrated after its header and all its items were
    // passed, never halfway.
    GravaPedidoIntegracao(c, c.vSequencialPedido);
    c.exibirLog(QStringLiteral("Pedido integrado com sucesso..."), CorSucesso());
}

// Sends the vehicle's current data again with PUT. It sets nothing to store, as the vehicle keeps
// the id it has, and returns what the step reports, so the caller decides what a failure means.
bool alterarVeiculoRavex(ConsoleMonitoramento& c, const VeiculoRavex& v)
{
    Passo p = PassoCadastro(QStringLiteral("Alterando Veículo"), QStringLiteral("Alteração de Veículo Pendente"),
                            QStringLiteral("na Alteração do Veículo"), false);
    p.metodo = "PUT";
    p.corpo = [v](const ConsoleMonitoramento&) { return CorpoVeiculo(v); };
    p.linhaSucesso = QStringLiteral("Veículo alterado com sucesso...");
    p.descricaoLog = QStringLiteral("Alteração de Veículo Concluída");
    p.chaveLog = [e = v.codigoEquipamento](const ConsoleMonitoramento&) { return Numero(e); };
    return c.ExecutaPasso(p, QStringLiteral("alterarVeiculo"), c.vIdApi);
}

// Sends the client's data again with the same body as its first registration. The log goes by the
// local client key, and no id is written back. The order passed in should be freshly read, because
// its address, group and city are what is sent.
bool alterarPontoReferencia(ConsoleMonitoramento& c, const PedidoRavex& pedido)
{
    Passo p = PassoCadastro(QStringLiteral("Alterando Ponto de Referencia..."), QStringLiteral("Alteração de Ponto de Referência Pendente"),
                            QStringLiteral("na Alteração do Ponto de Referência"), false);
    p.metodo = "PUT";
    p.corpo = [pedido](const ConsoleMonitoramento&) { return CorpoPontoReferencia(pedido); };
    p.linhaSucesso = QStringLiteral("Ponto de Referência alterado com sucesso...");
    p.descricaoLog = QStringLiteral("Alteração de Ponto de Referência Concluída");
    p.chaveLog = [cliente = pedido.codigoCliente](const ConsoleMonitoramento&) { return Numero(cliente); };
    return c.ExecutaPasso(p, QStringLiteral("AlterarPontoReferencia"), c.vIdApi);
}

} // namespace tulva::integrations::monitoring_console
