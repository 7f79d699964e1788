// The risk-management service's trip insertion: its queries, the trip document and its step.
#include "integrations/monitoring_console/ViagemRisco.h"

#include "platform/Connection.h"
#include "platform/Field.h"

#include <QRegularExpression>

namespace tulva::integrations::monitoring_console {

using registry::Json;

namespace {

// The names are the placeholders :codigo_empresa and :sequencial_romaneio, which each query given
// these parameters must spell the same way. Company and romaneio are matched together, so a
// romaneio number under another company finds no row.
platform::Params Chave(double empresa, double romaneio)
{
    return {{QStringLiteral("codigo_empresa"), empresa}, {QStringLiteral("sequencial_romaneio"), romaneio}};
}

// A value as the document writes it: its display text (numbers with the decimal comma).
QString Texto(const platform::Result& r, int linha, const char* coluna)
{
    return platform::textOf(r.value(linha, coluna));
}

std::string S(const QString& t) { return t.toStdString(); }

// The romaneio's orders with the place each delivers to: the remittance client, else the order's
// own; the delivery place's address when the order names one, else the client's.
const char* const kLugaresRomaneio = R"(
    SELECT p.sequencial_pedido, p.ordem_carregamento, c.codigo_cliente, l.sequencial_local_entrega, c.nome_fantazia, c.cgc,
           CASE WHEN l.sequencial_local_entrega IS NULL THEN c.endereco ELSE l.endereco END AS endereco,
           CASE WHEN l.sequencial_local_entrega IS NULL THEN c.numero ELSE l.numero END AS numero,
           CASE WHEN l.sequencial_local_entrega IS NULL THEN c.bairro ELSE l.bairro END AS bairro,
           CASE WHEN l.sequencial_local_entrega IS NULL THEN c.cidade ELSE cl.descricao END AS municipio,
           CASE WHEN l.sequencial_local_entrega IS NULL THEN c.uf ELSE cl.uf END AS estado,
           tulva.so_numero(CASE WHEN l.sequencial_local_entrega IS NULL THEN c.cep ELSE l.cep END) AS cep,
           CASE WHEN l.sequencial_local_entrega IS NULL THEN c.latitude ELSE l.latitude END AS latitude,
           CASE WHEN l.sequencial_local_entrega IS NULL THEN c.longitude ELSE l.longitude END AS longitude,
           ci.codigo_municipio_ibge
      FROM tulva_ven.romaneio r
      JOIN tulva_ven.pedido p ON p.sequencial_romaneio = r.sequencial_romaneio
      JOIN tulva_fin.cliente c ON c.codigo_cliente = nvl(p.codigo_cliente_remessa, p.codigo_cliente)
      LEFT JOIN tulva_fin.local_entrega l ON l.sequencial_local_entrega = p.sequencial_local_entrega
      LEFT JOIN tulva_fin.cidade cl ON cl.codigo_cidade = l.codigo_cidade
      LEFT JOIN tulva_fin.cidade ci ON ci.codigo_cidade = CASE WHEN l.sequencial_local_entrega IS NULL THEN c.codigo_cidade
                                                                ELSE l.codigo_cidade END
     WHERE r.codigo_empresa = :codigo_empresa AND r.sequencial_romaneio = :sequencial_romaneio)";

// A place's row in the service's forms; the delivery places' address carries the number.
LugarRisco Lugar(const platform::Result& r, int i, bool comNumero)
{
    // The CT-e list stays empty here: LeViagemRisco fills it afterwards, by client for the
    // delivery places and from a query of its own for the destination.
    LugarRisco l;
    l.codigoCliente = Texto(r, i, "codigo_cliente");
    // The cut comes before the replacement, so the 30 counts characters of the stored name.
    l.nomeFantasia = TextoLocalRisco(Texto(r, i, "nome_fantazia").left(30));
    // Read before the address, because EnderecoLocalRisco takes the number from l.numero.
    l.numero = Texto(r, i, "numero");
    l.endereco = comNumero ? EnderecoLocalRisco(Texto(r, i, "endereco"), l.numero)
                           : TextoLocalRisco(Texto(r, i, "endereco").trimmed());
    l.bairro = Texto(r, i, "bairro").left(30);
    // The IBGE code goes into the field where Q_OrigemEmpresaTrafegus puts the city's name.
    // LugarJson writes either one under "cida_descricao_ibge".
    l.cidade = Texto(r, i, "codigo_municipio_ibge");
    l.estado = Texto(r, i, "estado");
    l.cep = Texto(r, i, "cep");
    // The ten characters include the sign and the separator: "-23,5505199" has eleven and becomes
    // "-23,550519".
    l.latitude = Texto(r, i, "latitude").left(10);
    l.longitude = Texto(r, i, "longitude").left(10);
    // Punctuation goes first, so the cut counts what is left: "12.345.678/0001-95" becomes
    // "12345678000195", all 14 digits kept. Cutting first would lose the last digits.
    l.cnpj = Texto(r, i, "cgc").remove(QRegularExpression(QStringLiteral("[./-]"))).left(14);
    return l;
}

// The authorised CT-e of the romaneio's outgoing notes, each through its own trip order or one
// naming it, of a trip; %1 the joins a query adds after the note.
const char* const kConhecimentosRomaneio = R"(
      FROM tulva_fis.cte c
      JOIN tulva_fis.cte_viagem_pedido vp ON (vp.id_cte_viagem_pedido = c.id_cte_viagem_pedido OR vp.id_cte = c.id_cte)
      JOIN tulva_fis.cte_viagem v ON v.id_cte_viagem = vp.id_cte_viagem
      JOIN tulva_mat.nota_saida n ON n.sequencial_nota_saida = vp.sequencial_nota_saida%1
      JOIN tulva_ven.romaneio r ON r.sequencial_romaneio = n.sequencial_romaneio
     WHERE r.codigo_empresa = :codigo_empresa AND r.sequencial_romaneio = :sequencial_romaneio
       AND c.situacao = 'A')";

ConhecimentoRisco Conhecimento(const platform::Result& r, int i)
{
    ConhecimentoRisco c;
    // This id is what LeViagemRisco compares with the id_cte of each NF-e row, so both sides read
    // it the same way, as a double.
    c.idCte = r.value(i, "id_cte").toDouble();
    c.numeroDocumento = Texto(r, i, "numero_documento");
    c.valorPrestacaoServicoTotal = Texto(r, i, "valor_prestacao_servico_total");
    return c;
}

// Writes the origin, the delivery places and the destination with one set of keys, so a key
// changed here changes in all three. The fields are copied as they stand; the caller must already
// have brought them to the service's forms.
Json LugarJson(const LugarRisco& l, bool comConhecimentos)
{
    Json o = Json::object();
    o["vloc_descricao"] = S(l.nomeFantasia);
    o["logradouro"] = S(l.endereco);
    o["complemento"] = "";
    o["cep"] = S(l.cep);
    o["numero"] = S(l.numero);
    o["bairro"] = S(l.bairro);
    o["cida_descricao_ibge"] = S(l.cidade);
    o["sigla_estado"] = S(l.estado);
    o["pais"] = "";
    o["refe_latitude"] = S(l.latitude);
    o["refe_longitude"] = S(l.longitude);
    // Without a CT-e the key is left out, not written as an empty list. The origin passes false
    // and so does not carry the key whatever its list holds.
    if (comConhecimentos && !l.conhecimentos.isEmpty()) {
        Json lista = Json::array();
        for (const ConhecimentoRisco& c : l.conhecimentos) {
            // Made for each CT-e even when it has no NF-e, so "notas_fiscais" is then an empty
            // list, unlike "conhecimentos", which disappears.
            Json notas = Json::array();
            for (const NFeRisco& n : c.notas)
                notas.push_back({{"vnfi_numero", S(n.vnfiNumero)}, {"vnfi_pedido", S(n.vnfiPedido)}, {"vnfi_valor", S(n.vnfiValor)}});
            lista.push_back({{"vlco_numero", S(c.numeroDocumento)}, {"vlco_valor", S(c.valorPrestacaoServicoTotal)},
                             {"notas_fiscais", notas}});
        }
        o["conhecimentos"] = lista;
    }
    return o;
}

} // namespace

// The inner join makes a romaneio without a vehicle, or whose vehicle is not in equipamento, give
// an empty list; the document then has an empty "veiculos".
QList<VeiculoRisco> Q_VeiculoTrafegus(platform::Connection& banco, double empresa, double romaneio)
{
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT q.numero_placa AS placa, q.uf AS uf_placa
          FROM tulva_ven.romaneio r
          JOIN tulva_fro.equipamento q ON q.codigo_equipamento = r.codigo_veiculo
         WHERE r.codigo_empresa = :codigo_empresa AND r.sequencial_romaneio = :sequencial_romaneio)"),
        Chave(empresa, romaneio));
    QList<VeiculoRisco> v;
    for (int i = 0; i < r.rowCount(); ++i) v.append({Texto(r, i, "placa"), Texto(r, i, "uf_placa")});
    return v;
}

// The driver is required but its entidade is not: the left join keeps a driver without one, whose
// CPF column is then null. An inner join there would remove the driver from the trip.
QList<MotoristaRisco> Q_MotoristaTrafegus(platform::Connection& banco, double empresa, double romaneio)
{
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT m.nome AS motorista_nome, e.cpf_cnpj AS cpf_moto
          FROM tulva_ven.romaneio r
          JOIN tulva_rh.funcionario m ON m.codigo_funcionario = r.codigo_motorista
          LEFT JOIN tulva_ven.entidade e ON e.id_entidade = m.id_entidade
         WHERE r.codigo_empresa = :codigo_empresa AND r.sequencial_romaneio = :sequencial_romaneio)"),
        Chave(empresa, romaneio));
    QList<MotoristaRisco> m;
    for (int i = 0; i < r.rowCount(); ++i) m.append({Texto(r, i, "motorista_nome"), Texto(r, i, "cpf_moto")});
    return m;
}

std::optional<LugarRisco> Q_OrigemEmpresaTrafegus(platform::Connection& banco, double empresa, double romaneio)
{
    // Several clients may share the company's CGC and would each give a row; the sort and LIMIT 1
    // settle on the lowest client code, so repeated readings choose the same coordinates. With no
    // such client the left join still returns the company, its coordinates and client code null.
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT e.nome_fantasia, e.endereco, e.cep, e.numero, e.bairro, e.cidade, e.uf,
               c.latitude AS refe_latitude, c.longitude AS refe_longitude, c.codigo_cliente
          FROM tulva_ven.romaneio r
          JOIN tulva_fis.empresa e ON e.codigo_empresa = r.codigo_empresa
          LEFT JOIN tulva_fin.cliente c ON c.cgc = e.cgc
         WHERE r.codigo_empresa = :codigo_empresa AND r.sequencial_romaneio = :sequencial_romaneio
         ORDER BY c.codigo_cliente
         LIMIT 1)"),
        Chave(empresa, romaneio));
    if (r.rowCount() == 0) return std::nullopt;
    LugarRisco l;
    l.codigoCliente = Texto(r, 0, "codigo_cliente");
    // Unlike Lugar, this copies the company's texts whole, with no cut and no letters replaced.
    l.nomeFantasia = Texto(r, 0, "nome_fantasia");
    l.endereco = Texto(r, 0, "endereco");
    l.cep = Texto(r, 0, "cep");
    l.numero = Texto(r, 0, "numero");
    l.bairro = Texto(r, 0, "bairro");
    l.cidade = Texto(r, 0, "cidade");
    l.estado = Texto(r, 0, "uf");
    l.latitude = Texto(r, 0, "refe_latitude");
    l.longitude = Texto(r, 0, "refe_longitude");
    return l;
}

QList<LugarRisco> Q_LocalEntregaTrafegus(platform::Connection& banco, double empresa, double romaneio)
{
    // DISTINCT ON keeps the first row of each group, so the sort must begin with the same three
    // columns; the order number after them makes the lowest order the one kept. Orders 501 and 502
    // for client 7, both loading order 1 and without a delivery place, give one place, read from
    // 501; an order of that client with loading order 2 gives another. The nvl keeps places whose
    // state is null, since null <> 'EX' is not true and would drop them.
    const platform::Result r = banco.exec(QStringLiteral("SELECT DISTINCT ON (ordem_carregamento, codigo_cliente, sequencial_local_entrega) * FROM (")
                                              + QString::fromUtf8(kLugaresRomaneio) + QStringLiteral(R"() x
         WHERE nvl(estado, ' ') <> 'EX'
         ORDER BY ordem_carregamento, codigo_cliente, sequencial_local_entrega, sequencial_pedido)"),
                                          Chave(empresa, romaneio));
    QList<LugarRisco> l;
    for (int i = 0; i < r.rowCount(); ++i) l.append(Lugar(r, i, true));
    return l;
}

std::optional<LugarRisco> Q_ClienteUltimaEntregaTrafegus(platform::Connection& banco, double empresa, double romaneio)
{
    // The lowest loading order wins: of orders loaded 1, 2 and 3 the destination is that of 1.
    // Orders sharing a loading order are settled by the lower order number, and one with a null
    // loading order sorts after the others, PostgreSQL placing nulls last. The text after the
    // shared query opens with the parenthesis that closes the subselect.
    const platform::Result r = banco.exec(QStringLiteral("SELECT * FROM (") + QString::fromUtf8(kLugaresRomaneio) + QStringLiteral(R"() x
         WHERE nvl(estado, ' ') <> 'EX'
         ORDER BY ordem_carregamento, sequencial_pedido
         LIMIT 1)"),
                                          Chave(empresa, romaneio));
    if (r.rowCount() == 0) return std::nullopt;
    // False leaves the number out of the address text; LugarJson still writes it under its own
    // key, "numero".
    return Lugar(r, 0, false);
}

QList<QPair<QString, ConhecimentoRisco>> Q_ConhecimentosTrafegus(platform::Connection& banco, double empresa, double romaneio)
{
    // The OR in the shared joins can reach one CT-e through several trip orders, and DISTINCT
    // folds those repeats. A CT-e whose notes belong to two clients stays as two rows, one for
    // each. The empty arg removes the %1 mark, which would otherwise reach the server inside the
    // SQL.
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT DISTINCT n.codigo_cliente, c.id_cte, c.numero_documento, c.valor_prestacao_servico_total)")
                                              + QString::fromUtf8(kConhecimentosRomaneio).arg(QString()) + QStringLiteral(R"(
         ORDER BY n.codigo_cliente, c.numero_documento, c.id_cte)"),
                                          Chave(empresa, romaneio));
    QList<QPair<QString, ConhecimentoRisco>> l;
    for (int i = 0; i < r.rowCount(); ++i) l.append({Texto(r, i, "codigo_cliente"), Conhecimento(r, i)});
    return l;
}

std::optional<ConhecimentoRisco> Q_ConhecimentoUltimaEntregaTrafegus(platform::Connection& banco, double empresa, double romaneio)
{
    // The extra joins take the place of %1, right after nota_saida, so they may refer to n but not
    // to r, which is joined later. The one to nota_fiscal adds no column and serves as a filter: a
    // note without its NF-e row does not count. The one to pedido supplies the loading order for
    // the sort.
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT c.id_cte, c.numero_documento, c.valor_prestacao_servico_total)")
                                              + QString::fromUtf8(kConhecimentosRomaneio)
                                                    .arg(QStringLiteral(R"(
      JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = n.id_nota_fiscal
      JOIN tulva_ven.pedido p ON p.sequencial_pedido = n.sequencial_pedido)"))
                                              + QStringLiteral(R"(
         ORDER BY p.ordem_carregamento, p.sequencial_pedido, c.numero_documento, c.id_cte
         LIMIT 1)"),
                                          Chave(empresa, romaneio));
    if (r.rowCount() == 0) return std::nullopt;
    return Conhecimento(r, 0);
}

QList<QPair<double, NFeRisco>> Q_NFeConhecimentosTrafegus(platform::Connection& banco, double empresa, double romaneio)
{
    // The subselect finds the romaneio's CT-e; its c, vp and n are its own and hide the outer
    // ones. The outer joins then start again from those CT-e without a romaneio condition, so a
    // CT-e that also carries a note of another romaneio brings that note's NF-e too. The order
    // number is part of DISTINCT: one NF-e under two orders gives two rows.
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT DISTINCT c.id_cte, nf.numero_documento AS vnfi_numero, n.sequencial_pedido AS vnfi_pedido, nf.valor_total AS vnfi_valor
          FROM tulva_fis.cte c
          JOIN tulva_fis.cte_viagem_pedido vp ON (vp.id_cte_viagem_pedido = c.id_cte_viagem_pedido OR vp.id_cte = c.id_cte)
          JOIN tulva_mat.nota_saida n ON n.sequencial_nota_saida = vp.sequencial_nota_saida
          JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = n.id_nota_fiscal
         WHERE c.id_cte IN (SELECT c.id_cte)")
                                              + QString::fromUtf8(kConhecimentosRomaneio).arg(QString()) + QStringLiteral(R"()
         ORDER BY c.id_cte, nf.numero_documento, n.sequencial_pedido)"),
                                          Chave(empresa, romaneio));
    QList<QPair<double, NFeRisco>> l;
    for (int i = 0; i < r.rowCount(); ++i)
        l.append({r.value(i, "id_cte").toDouble(),
                  {Texto(r, i, "vnfi_numero"), Texto(r, i, "vnfi_pedido"), Texto(r, i, "vnfi_valor")}});
    return l;
}

// Reads everything the document needs, so that DocumentoViagemRisco can work without the database.
// The trip row comes first because without it nothing else is used and the other queries are
// spared.
ViagemRisco LeViagemRisco(platform::Connection& banco, double empresa, double romaneio, const QString& coordenadas)
{
    ViagemRisco v;
    v.viagem = Q_InserirViagemTrafegus(banco, empresa, romaneio);
    if (!v.viagem) return v; // the document of no trip row is empty
    v.veiculos = Q_VeiculoTrafegus(banco, empresa, romaneio);
    v.motoristas = Q_MotoristaTrafegus(banco, empresa, romaneio);
    v.coordenadas = coordenadas;
    // Without a company row the origin is an empty place, and the document still has "origem",
    // with empty texts. The destination is treated the same way.
    v.origem = Q_OrigemEmpresaTrafegus(banco, empresa, romaneio).value_or(LugarRisco{});
    // Read once for all the CT-e and shared out in memory, which saves a query for each CT-e.
    const auto notas = Q_NFeConhecimentosTrafegus(banco, empresa, romaneio);
    // Takes its CT-e by value: the rows of conhecimentos are const and one CT-e may go to several
    // places, so each place receives its own copy with the notes added.
    const auto comNotas = [&notas](ConhecimentoRisco c) {
        for (const auto& [idCte, nota] : notas)
            if (idCte == c.idCte) c.notas.append(nota);
        return c;
    };
    const auto conhecimentos = Q_ConhecimentosTrafegus(banco, empresa, romaneio);
    v.locais = Q_LocalEntregaTrafegus(banco, empresa, romaneio);
    // Matching is by client code alone, as display text. A client with two delivery places
    // therefore has each of its CT-e listed under both.
    for (LugarRisco& l : v.locais)
        for (const auto& [cliente, c] : conhecimentos)
            if (cliente == l.codigoCliente) l.conhecimentos.append(comNotas(c));
    // This place is also among v.locais, from which the destination is not taken out.
    v.destino = Q_ClienteUltimaEntregaTrafegus(banco, empresa, romaneio).value_or(LugarRisco{});
    // The destination has one CT-e at most, chosen by loading order in its own query and not
    // matched with the destination's client.
    if (const auto c = Q_ConhecimentoUltimaEntregaTrafegus(banco, empresa, romaneio)) v.destino.conhecimentos.append(comNotas(*c));
    return v;
}

// The time is a parameter, so the same trip and the same agora give the same document.
Json DocumentoViagemRisco(const ViagemRisco& v, const QDateTime& agora)
{
    Json viagem = Json::object();
    if (v.viagem) {
        const TransportadorRisco& t = *v.viagem;
        viagem["viag_codigo_externo"] = S(t.viagCodigoExterno);
        viagem["viag_ttra_codigo"] = S(t.viagTtraCodigo);
        viagem["viag_pgpg_codigo"] = S(t.viagPgpgCodigo);
        viagem["documento_transportador"] = S(t.documentoTransportador);
        viagem["viag_valor_carga"] = S(ValorCargaRisco(t.viagValorCarga));
        // Written even when empty, as are "motoristas" and "locais".
        Json veiculos = Json::array();
        for (const VeiculoRisco& x : v.veiculos) veiculos.push_back({{"placa", S(x.placa)}});
        viagem["veiculos"] = veiculos;
        Json motoristas = Json::array();
        for (const MotoristaRisco& x : v.motoristas) motoristas.push_back({{"cpf_moto", S(x.cpfMoto)}});
        viagem["motoristas"] = motoristas;
        // Both forecasts count from agora, not one from the other: at 14:00 the start is 14:10 and
        // the end 14:00 of the next day, 23 hours and 50 minutes after the start.
        viagem["viag_previsao_inicio"] = S(DataHoraRisco(agora.addSecs(600)));
        viagem["viag_previsao_fim"] = S(DataHoraRisco(agora.addSecs(24 * 3600)));
        viagem["coordenadas"] = S(v.coordenadas);
        viagem["origem"] = LugarJson(v.origem, false);
        Json locais = Json::array();
        for (const LugarRisco& l : v.locais) locais.push_back(LugarJson(l, true));
        viagem["locais"] = locais;
        viagem["destino"] = LugarJson(v.destino, true);
    }
    Json documento = Json::object();
    // A list holding one trip. Without a trip row that one element is an empty object, so the list
    // itself is not empty.
    documento["viagem"] = Json::array({viagem});
    return documento;
}

// Indented by two spaces, unlike registry::CorpoJson, which writes the document compactly.
QByteArray TextoViagemRisco(const Json& documento) { return QByteArray::fromStdString(documento.dump(2)); }

Passo InserirViagem(ConsoleMonitoramento& c, const DadosRisco& d)
{
    // The queries run and the clock is read while the step is being made, not when it is sent, so
    // a step kept for later would carry old data and forecasts.
    const QString texto = QString::fromUtf8(TextoViagemRisco(DocumentoViagemRisco(
        LeViagemRisco(c.sessao(), c.vCodigoEmpresa, c.vSequencialRomaneio, d.romaneio.polylineRoteirizador), c.relogio())));
    Passo p = PassoRisco(d, QStringLiteral("Enviando Viagem"));
    p.metodo = "POST";
    p.corpoTexto = texto.toUtf8();
    // The same text as the body, so the record shows what was sent.
    p.envioRegistrado = texto;
    p.descricaoLog = QStringLiteral("InserirViagem Romaneio: ") + d.numero;
    // The status is not judged: the trip code in the answer is the insertion.
    p.sucesso = [](int, const Json& r) {
        return !registry::getCamposJsonString(QString::fromStdString(r.dump()), QStringLiteral("cod_viagem")).isEmpty();
    };
    // Looks up the code just as p.sucesso does; the two must keep the same field name, or an
    // answer judged good could store an empty code. The console comes as an argument, so the
    // lambda captures nothing from this call.
    p.armazena = [](ConsoleMonitoramento& c, const Json& r) {
        const QString codigo = registry::getCamposJsonString(QString::fromStdString(r.dump()), QStringLiteral("cod_viagem"));
        c.sessao().exec(QStringLiteral(R"(
            UPDATE tulva_ven.romaneio SET status_monitoramento = '1', id_viagem_trafegus = :codigo
             WHERE sequencial_romaneio = :sequencial_romaneio)"),
                        {{QStringLiteral("codigo"), codigo}, {QStringLiteral("sequencial_romaneio"), c.vSequencialRomaneio}});
        // Set after the update has been given to the session, so the flag does not run ahead of
        // the stored code.
        c.vViagemFaturada = true;
    };
    p.linhaSucesso = QStringLiteral("Viagem enviado com sucesso!");
    p.resposta = Passo::Resposta::Erro;
    p.linhaErro = [](int, const QString& resposta) { return ErroRaiz(resposta); };
    // The 'f' format with no decimals writes the whole number: 1234567 gives "1234567", where
    // QString::number's default of six significant digits would give "1.23457e+06".
    p.chaveLogFalha = [](const ConsoleMonitoramento& c) { return QString::number(c.vSequencialRomaneio, 'f', 0); };
    // The failure record names the step's own resource: under any name the registry lacks the
    // button's row would be dropped, while the red line sends the user to the integration console.
    p.textoPendente = p.descricaoLog;
    p.textoFalha = QStringLiteral("Atenção! Falha no Envio de Viagem - ");
    p.fechamento = QStringLiteral(", verique no console de integração");
    return p;
}

} // namespace tulva::integrations::monitoring_console
