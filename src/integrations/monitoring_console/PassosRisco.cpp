// The risk-management service's master-data steps as rows of the console's call pattern.
#include "integrations/monitoring_console/PassosRisco.h"

#include "platform/Connection.h"
#include "platform/Error.h"
#include "platform/Settings.h"

#include <cstdlib>

namespace tulva::integrations::monitoring_console {

using registry::Json;

namespace {

std::string S(const QString& t) { return t.toStdString(); }
// Fixed notation with no decimals, because a double in the default format can turn into an
// exponent: 12345678 gives "12345678", not "1.23457e+07".
QString Romaneio(const ConsoleMonitoramento& c) { return QString::number(c.vSequencialRomaneio, 'f', 0); }
// A missing value becomes an empty text rather than "0", so a person without an entity is not
// logged under a key that looks real.
QString Numero(const std::optional<double>& v) { return v ? QString::number(*v, 'f', 0) : QString(); }

// The code field's text anywhere in the answer (the first non-empty pair of that name).
QString Campo(const Json& resposta, const char* nome)
{
    // The answer is turned back into text because the shared search works on raw JSON text, at any
    // depth. Use CampoRaiz where a nested pair of the same name must not match.
    return registry::getCamposJsonString(QString::fromStdString(resposta.dump()), QString::fromLatin1(nome));
}

// The top-level pair as text; empty when absent.
QString CampoRaiz(const Json& resposta, const char* nome)
{
    // On an answer that is not an object, find gives end(), so an array or a bare value reads as
    // absent.
    const auto it = resposta.find(nome);
    if (it == resposta.end() || it->is_null()) return {};
    // Strings are taken without their quotes and other values by their JSON text, so "123" and 123
    // both give 123.
    return it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString::fromStdString(it->dump());
}

// Shared by the lookup, the insert and the update, so whichever answers last with a code
// overwrites the stored one. The row is found by the vehicle code read in Q_Romaneio, not by the
// plate that was sent.
void GravaVeiculo(ConsoleMonitoramento& c, const DadosRisco& d, const QString& codigo)
{
    c.sessao().exec(QStringLiteral(R"(
        UPDATE tulva_fro.equipamento SET id_integracao_trafegus = :codigo WHERE codigo_equipamento = :codigo_veiculo)"),
        {{QStringLiteral("codigo"), codigo}, {QStringLiteral("codigo_veiculo"), d.romaneio.codigoVeiculo}});
}

// The person's code goes to every employee row of the person's entity.
void GravaPessoa(ConsoleMonitoramento& c, const std::optional<double>& entidade, const QString& codigo)
{
    // A missing entity is bound as SQL null. Comparing id_entidade with null matches no row, so
    // the update then changes nothing instead of touching rows stored under entity 0. Drivers and
    // assistants share the id_motorista_trafegus column, told apart only by their entity.
    c.sessao().exec(QStringLiteral(R"(
        UPDATE tulva_rh.funcionario SET id_motorista_trafegus = :codigo WHERE id_entidade = :id_entidade)"),
        {{QStringLiteral("codigo"), codigo}, {QStringLiteral("id_entidade"), entidade ? QVariant(*entidade) : QVariant()}});
}

// A lookup: GET with the key appended, "{}" sent, the log row after every answer; "codigo"
// anywhere in the answer is a record the service knows (stored by armazena), anything else leads
// to the insert.
Passo Busca(const DadosRisco& d, const QString& inicio, const QString& chave, const QString& descricao,
            const QString& chaveLog)
{
    Passo p = PassoRisco(d, inicio);
    p.metodo = "GET";
    // The key is captured by value, as are the other lambdas' data in these builders: the Passo is
    // returned and run later, when a captured reference to a builder's argument or local could be
    // gone.
    p.chaveAnexada = [chave](const ConsoleMonitoramento&) { return chave; };
    p.envio = Passo::Envio::Endereco;
    p.tipoLog = 2;
    p.descricaoLog = descricao;
    p.chaveLog = [chaveLog](const ConsoleMonitoramento&) { return chaveLog; };
    p.logSempre = true;
    // Only the presence of a non-empty "codigo" decides; the HTTP status is ignored here. An
    // answer without it takes the Segue path, so each caller has to fill in segue with its insert.
    p.sucesso = [](int, const Json& r) { return !Campo(r, "codigo").isEmpty(); };
    p.resposta = Passo::Resposta::Segue;
    // A default the callers keep. The lookup's other texts, its armazena and its segue are left to
    // them.
    p.textoPendente = descricao;
    return p;
}

// An insert: POST of the record wrapped in an array of one under its name.
Passo Envio(const DadosRisco& d, const QString& inicio, const char* envelope, Json registro)
{
    Passo p = PassoRisco(d, inicio);
    p.metodo = "POST";
    // The envelope name is copied into a string so that the body lambda owns it and does not
    // depend on the pointer passed in.
    const std::string nome = envelope;
    p.corpo = [nome, registro](const ConsoleMonitoramento&) {
        Json corpo = Json::object();
        // Json::array is explicit so that the record stays wrapped in a list of one: a vehicle
        // goes out as {"veiculo":[{"placa":"ABC1D23","tipo_veiculo":"1"}]}.
        corpo[nome] = Json::array({registro});
        return corpo;
    };
    p.resposta = Passo::Resposta::Erro;
    return p;
}

// An update: PUT of the bare record; at 200 the start line again and the top-level code stored,
// without it the handler; any other status nothing more.
Passo Atualiza(const DadosRisco& d, const QString& inicio, const QString& linhaDeNovo, const QString& chave, Json registro,
               const char* campo, std::function<void(ConsoleMonitoramento&, const QString&)> grava)
{
    Passo p = PassoRisco(d, inicio);
    p.metodo = "PUT";
    p.chaveAnexada = [chave](const ConsoleMonitoramento&) { return chave; };
    p.corpo = [registro](const ConsoleMonitoramento&) { return registro; };
    p.tipoLog = 1;
    p.descricaoLog = QString(); // set by the caller
    // Acceptance depends on the status alone here, unlike the lookups and inserts, which look for
    // a code in the answer. The code is checked afterwards, in armazena.
    p.sucesso = [](int status, const Json&) { return status == 200; };
    const std::string nome = campo;
    p.armazena = [nome, grava](ConsoleMonitoramento& c, const Json& r) {
        // Only a top-level pair counts, so a code nested inside another object is treated as
        // missing.
        const QString codigo = CampoRaiz(r, nome.c_str());
        // Throwing before grava runs keeps the code already stored from being replaced by an empty
        // text.
        if (codigo.isEmpty()) throw platform::Error(QStringLiteral("Resposta sem ") + QString::fromStdString(nome));
        grava(c, codigo);
    };
    p.linhaSucesso = linhaDeNovo;
    p.corSucesso = CorProgresso();
    p.resposta = Passo::Resposta::Aviso; // nothing written
    return p;
}

} // namespace

// The error is returned as JSON text, so a string keeps its quotes and escapes: {"error":"x"}
// gives "x" with the quotes, and an object comes out whole. Text that is not JSON, a non-object or
// an answer without "error" gives an empty text.
QString ErroRaiz(const QString& resposta)
{
    // With exceptions turned off, invalid JSON comes back as a discarded value. An HTML error page
    // therefore gives an empty message instead of a second failure while the first is being
    // reported.
    const Json j = Json::parse(resposta.toStdString(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return {};
    const auto it = j.find("error");
    return it == j.end() ? QString() : QString::fromStdString(it->dump());
}

// The base of every row built here: Busca, Envio, Atualiza and StatusViagem start from it and then
// override fields. It reads only aplicacao from d, which is why StatusViagem can pass data with
// nothing else filled in.
Passo PassoRisco(const DadosRisco& d, const QString& inicio)
{
    Passo p;
    p.linhaInicio = inicio;
    p.cabecalhos.append(qMakePair(QByteArray("X-App-Trafegus"), d.aplicacao.toUtf8()));
    p.verificacao = Passo::Verificacao::Para;
    // The default closing text is dropped for the master-data steps; StatusViagem puts one back.
    p.fechamento.clear();
    p.relanca = true;
    return p;
}

// The company must match exactly: 0 does not mean any company here, unlike in
// Q_InserirViagemTrafegus. The join with pedido means a romaneio without orders gives nullopt,
// while a missing driver only leaves the driver fields empty.
std::optional<RomaneioRisco> Q_Romaneio(platform::Connection& banco, double empresa, double romaneio)
{
    // The join yields a row per order, so the ordering and LIMIT 1 reduce it to the first order's
    // row. tipo_rodado is translated to the service's numbering, '03' becoming '2' for instance; a
    // code outside the CASE gives null, which is read as an empty text.
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT replace(q.numero_placa, ' ', '') AS placa_veiculo,
               CASE q.tipo_rodado WHEN '00' THEN '1' WHEN '03' THEN '2' WHEN '01' THEN '3' WHEN '04' THEN '5'
                                  WHEN '05' THEN '6' WHEN '02' THEN '7' END AS tipo_rodado,
               r.codigo_veiculo, e.cpf_cnpj AS cpf_cnpj_motorista, m.nome, m.id_entidade AS id_entidade_motorista,
               m.id_motorista_trafegus, nvl(r.id_viagem_trafegus, 0) AS id_viagem_trafegus, r.polyline_roteirizador
          FROM tulva_ven.romaneio r
          JOIN tulva_ven.pedido p ON p.sequencial_romaneio = r.sequencial_romaneio
          JOIN tulva_fro.equipamento q ON q.codigo_equipamento = r.codigo_veiculo
          LEFT JOIN tulva_rh.funcionario m ON m.codigo_funcionario = r.codigo_motorista
          LEFT JOIN tulva_ven.entidade e ON e.id_entidade = m.id_entidade
         WHERE r.codigo_empresa = :codigo_empresa AND r.sequencial_romaneio = :sequencial_romaneio
         ORDER BY p.sequencial_pedido
         LIMIT 1)"),
        {{QStringLiteral("codigo_empresa"), empresa}, {QStringLiteral("sequencial_romaneio"), romaneio}});
    if (r.rowCount() == 0) return std::nullopt;
    RomaneioRisco x;
    x.placaVeiculo = r.value(0, "placa_veiculo").toString();
    x.tipoRodado = r.value(0, "tipo_rodado").toString();
    x.codigoVeiculo = r.value(0, "codigo_veiculo").toDouble();
    x.cpfCnpjMotorista = r.value(0, "cpf_cnpj_motorista").toString();
    x.nome = r.value(0, "nome").toString();
    if (!r.value(0, "id_entidade_motorista").isNull()) x.idEntidadeMotorista = r.value(0, "id_entidade_motorista").toDouble();
    x.idMotoristaTrafegus = r.value(0, "id_motorista_trafegus").toString();
    // The query turns a null trip into 0, so 0 here means that no trip code is stored.
    x.idViagemTrafegus = r.value(0, "id_viagem_trafegus").toDouble();
    x.polylineRoteirizador = r.value(0, "polyline_roteirizador").toString();
    return x;
}

// Gives nullopt when the romaneio has no outgoing note, has no matching transportadora or is
// cancelled ('C'). Company 0 matches any company.
std::optional<TransportadorRisco> Q_InserirViagemTrafegus(platform::Connection& banco, double empresa, double romaneio)
{
    // bool_or makes the trip type '2' as soon as one note's uf_dest differs from its uf: notes SP
    // to SP and SP to MG together give '2', and SP to SP alone gives '1'. The nvl calls matter
    // because comparing with null would give null and the note would be left out; a state missing
    // on one side only counts as a difference.
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT r.sequencial_romaneio AS viag_codigo_externo,
               CASE WHEN bool_or(nvl(n.uf_dest, ' ') <> nvl(n.uf, ' ')) THEN '2' ELSE '1' END AS viag_ttra_codigo,
               pa.codigo_pgr_padrao AS viag_pgpg_codigo, t.cgc AS documento_transportador, t.razao_social, t.id_entidade,
               sum(nvl(n.valor_total_nota, 0))::numeric(38,2) AS viag_valor_carga
          FROM tulva_mat.nota_saida n
          JOIN tulva_ven.romaneio r ON r.sequencial_romaneio = n.sequencial_romaneio
          JOIN tulva_ven.transportadora t ON t.sequencial_transportadora = r.sequencial_transportadora
          LEFT JOIN tulva_ven.parametros pa ON pa.codigo_empresa = r.codigo_empresa
         WHERE r.sequencial_romaneio = :sequencial_romaneio
           AND (r.codigo_empresa = :codigo_empresa OR :codigo_empresa = 0)
           AND nvl(r.situacao, ' ') <> 'C'
         GROUP BY r.sequencial_romaneio, pa.codigo_pgr_padrao, t.cgc, t.razao_social, t.id_entidade)"),
        {{QStringLiteral("codigo_empresa"), empresa}, {QStringLiteral("sequencial_romaneio"), romaneio}});
    if (r.rowCount() == 0) return std::nullopt;
    TransportadorRisco t;
    t.viagCodigoExterno = QString::number(r.value(0, "viag_codigo_externo").toDouble(), 'f', 0);
    t.viagTtraCodigo = r.value(0, "viag_ttra_codigo").toString();
    // A null code stays an empty text, distinct from "0". The 15 significant digits keep whole
    // codes of up to 15 digits free of an exponent.
    t.viagPgpgCodigo = r.value(0, "viag_pgpg_codigo").isNull() ? QString()
                                                                 : QString::number(r.value(0, "viag_pgpg_codigo").toDouble(), 'g', 15);
    t.documentoTransportador = r.value(0, "documento_transportador").toString();
    t.razaoSocial = r.value(0, "razao_social").toString();
    if (!r.value(0, "id_entidade").isNull()) t.idEntidade = r.value(0, "id_entidade").toDouble();
    // The display text of the total: a decimal comma, no trailing zeros (1234,5).
    QString valor = QString::number(r.value(0, "viag_valor_carga").toDouble(), 'f', 2);
    while (valor.endsWith(QLatin1Char('0'))) valor.chop(1);
    // The loop stops at the decimal point, so zeros of the whole part survive: 1000.00 becomes
    // "1000." and then "1000", and 0.00 becomes "0". The point must go before the comma
    // replacement below, or the text would end in a comma.
    if (valor.endsWith(QLatin1Char('.'))) valor.chop(1);
    t.viagValorCarga = valor.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

QString AplicacaoRisco() { return platform::setting(QStringLiteral("monitoramento/aplicacao_risco")).trimmed(); }

// Run from the segue of BuscarVeiculoTrafegus when the service does not know the plate.
Passo EnviarVeiculoTrafegus(const DadosRisco& d)
{
    const QString placa = d.romaneio.placaVeiculo;
    Passo p = Envio(d, QStringLiteral("Enviando veículo"), "veiculo",
                    {{"placa", S(placa)}, {"tipo_veiculo", S(d.romaneio.tipoRodado)}});
    p.descricaoLog = QStringLiteral("EnviarVeiculo Placa: ") + placa;
    // An insert answers with "codigo_veiculo", whereas the lookup answers with "codigo". The test
    // and armazena must read the same name, or an accepted vehicle would be stored with an empty
    // code.
    p.sucesso = [](int, const Json& r) { return !Campo(r, "codigo_veiculo").isEmpty(); };
    p.armazena = [d](ConsoleMonitoramento& c, const Json& r) { GravaVeiculo(c, d, Campo(r, "codigo_veiculo")); };
    p.linhaSucesso = QStringLiteral("Veículo enviado com sucesso!");
    p.linhaErro = [](int, const QString& r) { return QStringLiteral("Falha! ") + ErroRaiz(r); };
    // The romaneio is read from the console when the failure is logged, not when the step is
    // built.
    p.chaveLogFalha = [](const ConsoleMonitoramento& c) { return QStringLiteral("Romaneio: ") + Romaneio(c); };
    p.recursoFalha = QStringLiteral("BuscarVeiculo");
    p.textoPendente = p.descricaoLog;
    p.textoFalha = QStringLiteral("Atenção! Falha no Envio de Veículo - ");
    return p;
}

// Looks the vehicle up by plate, whose blanks Q_Romaneio has already removed. A vehicle that is
// found has its code stored; one that is not is inserted at once, inside this step's segue.
Passo BuscarVeiculoTrafegus(const DadosRisco& d, double idApi)
{
    const QString placa = d.romaneio.placaVeiculo;
    Passo p = Busca(d, QStringLiteral("Buscando veículo"), placa, QStringLiteral("BuscarVeiculo Placa: ") + placa, d.numero);
    // The code is written on every hit, even when one was already stored, so the local row follows
    // the service's answer.
    p.armazena = [d](ConsoleMonitoramento& c, const Json& r) { GravaVeiculo(c, d, Campo(r, "codigo")); };
    p.linhaSucesso = QStringLiteral("Veículo encontrado, iniciando atualização do veículo");
    p.linhaSegue = QStringLiteral("Veículo não encontrado, iniciando inclusão do veículo");
    p.corSegue = CorProgresso();
    // d is copied into the lambda, so the insert sends the same data the lookup used, and idApi is
    // passed on so that both steps run under the same API id.
    p.segue = [d, idApi](ConsoleMonitoramento& c) { c.ExecutaPasso(EnviarVeiculoTrafegus(d), QStringLiteral("EnviarVeiculo"), idApi); };
    p.statusFalha = registry::kStatusFalha;
    p.envioFalha = QString();
    p.textoFalha = QStringLiteral("Atenção! Falha na Busca de Veículo - ");
    return p;
}

// Inserts the driver and stores the returned code on the driver's entity. Without an entity the
// step still sends the record, but GravaPessoa then updates no row.
Passo EnviarMotorista(const DadosRisco& d)
{
    Passo p = Envio(d, QStringLiteral("Enviando Motorista"), "motorista",
                    {{"cpf_motorista", S(d.romaneio.cpfCnpjMotorista)}, {"nome", S(d.romaneio.nome)}});
    p.descricaoLog = QStringLiteral("EnviarMotorista Romaneio: ") + d.numero;
    p.textoPendente = p.descricaoLog;
    const QString entidade = Numero(d.romaneio.idEntidadeMotorista);
    p.chaveLog = [entidade](const ConsoleMonitoramento&) { return entidade; };
    p.sucesso = [](int, const Json& r) { return !Campo(r, "codigo_motorista").isEmpty(); };
    p.armazena = [d](ConsoleMonitoramento& c, const Json& r) { GravaPessoa(c, d.romaneio.idEntidadeMotorista, Campo(r, "codigo_motorista")); };
    p.linhaSucesso = QStringLiteral("Motorista enviado com sucesso!");
    p.linhaErro = [](int, const QString& r) { return QStringLiteral("Falha! ") + ErroRaiz(r); };
    // This copies the function as it stands now, so it has to come after chaveLog is set; failures
    // are then logged under the driver's entity too.
    p.chaveLogFalha = p.chaveLog;
    p.textoFalha = QStringLiteral("Atenção! Falha no Envio do Motorista - ");
    return p;
}

// The service is asked by CPF while the log key is the local entity, so the two keys differ on
// purpose. A hit stores "codigo", a miss runs EnviarMotorista.
Passo BuscarMotorista(const DadosRisco& d, double idApi)
{
    Passo p = Busca(d, QStringLiteral("Buscando motorista"), d.romaneio.cpfCnpjMotorista, QStringLiteral("BuscarMotorista Romaneio: ") + d.numero,
                    Numero(d.romaneio.idEntidadeMotorista));
    p.armazena = [d](ConsoleMonitoramento& c, const Json& r) { GravaPessoa(c, d.romaneio.idEntidadeMotorista, Campo(r, "codigo")); };
    p.linhaSucesso = QStringLiteral("Motorista encontrado, iniciando atualização do motorista");
    p.linhaSegue = QStringLiteral("Motorista não encontrado, iniciando inclusão do motorista");
    p.corSegue = CorProgresso();
    p.segue = [d, idApi](ConsoleMonitoramento& c) { c.ExecutaPasso(EnviarMotorista(d), QStringLiteral("EnviarMotorista"), idApi); };
    p.envioFalha = QString();
    p.textoFalha = QStringLiteral("Atenção! Falha na Busca de Motorista - ");
    return p;
}

// Mirrors EnviarMotorista for the assistant, but the code to look for is "codigo_embarcador".
// EnviaCadastrosRisco checks that there is an assistant with a CPF before the lookup that leads
// here.
Passo EnviarAjudante(const DadosRisco& d)
{
    // An absent assistant becomes an empty record so that the builder can run; the request would
    // then carry empty fields, so callers must check first.
    const AjudanteRomaneio a = d.ajudante.value_or(AjudanteRomaneio{});
    Passo p = Envio(d, QStringLiteral("Enviando ajudante"), "ajudante",
                    {{"cpf_ajudante", S(a.cpfCnpjEntregador)}, {"nome", S(a.entregadorNome)}});
    p.descricaoLog = QStringLiteral("EnviarAjudante Romaneio: ") + d.numero;
    p.textoPendente = p.descricaoLog;
    const QString entidade = Numero(a.idEntidadeEntregador);
    p.chaveLog = [entidade](const ConsoleMonitoramento&) { return entidade; };
    // The row with the answer's status comes after every answer; a missing code adds a second.
    p.logSempre = true;
    p.sucesso = [](int, const Json& r) { return !Campo(r, "codigo_embarcador").isEmpty(); };
    // Stored through the same GravaPessoa as a driver's code, so the assistant's employee rows get
    // it in id_motorista_trafegus.
    p.armazena = [a](ConsoleMonitoramento& c, const Json& r) { GravaPessoa(c, a.idEntidadeEntregador, Campo(r, "codigo_embarcador")); };
    p.linhaSucesso = QStringLiteral("Ajudante enviado com sucesso!");
    // Searches for "error" at any depth, unlike ErroRaiz, which the vehicle and driver inserts use
    // and which reads only the top level.
    p.linhaErro = [](int, const QString& r) { return QStringLiteral("Falha! ") + registry::getCamposJsonString(r, QStringLiteral("error")); };
    p.chaveLogFalha = p.chaveLog;
    p.erroMarca = false;
    p.textoFalha = QStringLiteral("Atenção! Falha no Envio do Ajudante - ");
    return p;
}

// Needs d.ajudante filled with a CPF, because the CPF is the key appended to the address. A miss
// runs EnviarAjudante with the same data.
Passo BuscarAjudante(const DadosRisco& d, double idApi)
{
    const AjudanteRomaneio a = d.ajudante.value_or(AjudanteRomaneio{});
    Passo p = Busca(d, QStringLiteral("Buscando Ajudante"), a.cpfCnpjEntregador, QStringLiteral("BuscarAjudante Romaneio:") + d.numero,
                    Numero(a.idEntidadeEntregador));
    p.armazena = [a](ConsoleMonitoramento& c, const Json& r) { GravaPessoa(c, a.idEntidadeEntregador, Campo(r, "codigo")); };
    p.linhaSucesso = QStringLiteral("Ajudante encontrado, iniciando atualização do ajudante");
    p.corSucesso = CorProgresso();
    p.linhaSegue = QStringLiteral("Ajudante não encontrado, iniciando inclusão do ajudante");
    p.corSegue = CorSucesso();
    p.segue = [d, idApi](ConsoleMonitoramento& c) { c.ExecutaPasso(EnviarAjudante(d), QStringLiteral("EnviarAjudante"), idApi); };
    p.envioFalha = QStringLiteral("{}");
    p.textoFalha = QStringLiteral("Atenção! Falha na Busca do Ajudante - ");
    return p;
}

// Sends the carrier as a legal entity ("pjur"), with the company name in both name fields. There
// is no armazena: a returned "codigo_transportador" marks success but is not stored locally.
Passo EnviarTransportador(const DadosRisco& d, const TransportadorRisco& t)
{
    Passo p = Envio(d, QStringLiteral("Enviando Transportador"), "transportador",
                    {{"documento_transportador", S(t.documentoTransportador)}, {"tipo_pessoa", "pjur"},
                     {"nome", S(t.razaoSocial)}, {"razao_social", S(t.razaoSocial)}});
    p.descricaoLog = QStringLiteral("EnviarTransportador Romaneio: ") + d.numero;
    p.textoPendente = p.descricaoLog;
    const QString documento = t.documentoTransportador;
    p.chaveLog = [documento](const ConsoleMonitoramento&) { return documento; };
    p.sucesso = [](int, const Json& r) { return !Campo(r, "codigo_transportador").isEmpty(); };
    p.linhaSucesso = QStringLiteral("Transportador enviado com sucesso!");
    p.linhaErro = [](int, const QString& r) { return QStringLiteral("Falha! ") + registry::getCamposJsonString(r, QStringLiteral("error")); };
    p.chaveLogFalha = p.chaveLog;
    p.textoFalha = QStringLiteral("Atenção! Falha no Envio do Transportador - ");
    return p;
}

// Unlike the other lookups it takes the console, because the carrier is not part of DadosRisco. It
// is queried while the step is being built, before the request is sent.
Passo BuscarTransportador(ConsoleMonitoramento& c, const DadosRisco& d, double idApi)
{
    const TransportadorRisco t =
        Q_InserirViagemTrafegus(c.sessao(), c.vCodigoEmpresa, c.vSequencialRomaneio).value_or(TransportadorRisco{});
    // The carrier's document is both the address key and the log key. With no armazena set, a hit
    // is only reported on screen.
    Passo p = Busca(d, QStringLiteral("Buscando Transportador"), t.documentoTransportador,
                    QStringLiteral("BuscarTransportador Romaneio: ") + d.numero,
                    t.documentoTransportador);
    p.linhaSucesso = QStringLiteral("Transportador encontrado");
    p.linhaSegue = QStringLiteral("Transportador não encontrado, iniciando inclusão do transportador");
    p.corSegue = CorSucesso();
    // t is captured along with d, so the insert uses the carrier already read and does not query
    // it again.
    p.segue = [d, t, idApi](ConsoleMonitoramento& c) {
        c.ExecutaPasso(EnviarTransportador(d, t), QStringLiteral("EnviarTransportador"), idApi);
    };
    p.envioFalha = QStringLiteral("{}");
    p.textoFalha = QStringLiteral("Atenção! Falha na Busca do Transportador - ");
    return p;
}

// Updates by plate and stores the code from the answer's top-level "codigo". An answer of 200
// without that code raises the error thrown in Atualiza.
Passo AtualizarVeiculo(const DadosRisco& d)
{
    const QString placa = d.romaneio.placaVeiculo;
    Passo p = Atualiza(d, QStringLiteral("Atualizando veículo"), QStringLiteral("Atualizando veículo"), placa,
                       {{"placa", S(placa)}, {"tipo_veiculo", S(d.romaneio.tipoRodado)}}, "codigo",
                       [d](ConsoleMonitoramento& c, const QString& codigo) { GravaVeiculo(c, d, codigo); });
    p.descricaoLog = placa;
    p.textoPendente = d.numero;
    p.textoFalha = QStringLiteral("Atenção! Falha na Busca de Veículo - ");
    return p;
}

// The address key is the service's own driver code, not the CPF. It comes from d as loaded, so a
// code stored by BuscarMotorista after that is not seen until Q_Romaneio is read again.
Passo AtualizarMotorista(const DadosRisco& d)
{
    const auto entidade = d.romaneio.idEntidadeMotorista;
    Passo p = Atualiza(d, QStringLiteral("Atualizando motorista"), QStringLiteral("Atualizando motorista"),
                       d.romaneio.idMotoristaTrafegus,
                       {{"cpf_motorista", S(d.romaneio.cpfCnpjMotorista)}, {"nome", S(d.romaneio.nome)}}, "codigo",
                       [entidade](ConsoleMonitoramento& c, const QString& codigo) { GravaPessoa(c, entidade, codigo); });
    const QString chave = Numero(entidade);
    p.chaveLog = [chave](const ConsoleMonitoramento&) { return chave; };
    p.descricaoLog = p.textoPendente = d.numero;
    p.textoFalha = QStringLiteral("Atenção! Falha na Atualização do Motorista - ");
    return p;
}

// Addressed by CPF, unlike the driver's update, and the code is expected under
// "codigo_embarcador", the same name the assistant's insert uses.
Passo AtualizarAjudante(const DadosRisco& d)
{
    const AjudanteRomaneio a = d.ajudante.value_or(AjudanteRomaneio{});
    const auto entidade = a.idEntidadeEntregador;
    Passo p = Atualiza(d, QStringLiteral("Atualizando judante"), QStringLiteral("Atualizando motorista"), a.cpfCnpjEntregador,
                       {{"cpf_ajudante", S(a.cpfCnpjEntregador)}, {"nome", S(a.entregadorNome)}}, "codigo_embarcador",
                       [entidade](ConsoleMonitoramento& c, const QString& codigo) { GravaPessoa(c, entidade, codigo); });
    const QString chave = Numero(entidade);
    p.chaveLog = [chave](const ConsoleMonitoramento&) { return chave; };
    p.descricaoLog = p.textoPendente = d.numero;
    p.textoFalha = QStringLiteral("Atenção! Falha na Atualização do Ajudante - ");
    return p;
}

namespace {

// The start's and the cancellation's common row: the trip code in the address, the status text
// sent with its leading blank as it stands, "{}" recorded.
Passo StatusViagem(ConsoleMonitoramento& c, const QString& aplicacao, const QString& inicio, int novoStatus)
{
    // Only the application is filled in, which is all PassoRisco reads.
    DadosRisco d;
    d.aplicacao = aplicacao;
    Passo p = PassoRisco(d, inicio);
    const auto romaneio = Q_Romaneio(c.sessao(), c.vCodigoEmpresa, c.vSequencialRomaneio);
    // The trip code is read when the step is built. A romaneio that is not found, or has no trip,
    // gives "0" in the address.
    const QString viagem = QString::number(romaneio ? romaneio->idViagemTrafegus : 0.0, 'f', 0);
    p.metodo = "PUT";
    p.marcadores = [viagem](const ConsoleMonitoramento&) { return QList<QPair<QString, QString>>{{QStringLiteral(":id_viagem"), viagem}}; };
    // Raw bytes are used because a body built as JSON would lose the leading blank. For novoStatus
    // 1 the text is {"status_viagem": {"id_novo_status": 1}} after that blank.
    p.corpoTexto = QByteArray(" {\"status_viagem\": {\"id_novo_status\": ") + QByteArray::number(novoStatus) + "}}";
    p.envioRegistrado = QStringLiteral("{}");
    // Only 201 counts as accepted here; a 200, which is success for the PUTs built by Atualiza, is
    // a failure for a trip status.
    p.sucesso = [](int status, const Json&) { return status == 201; };
    p.resposta = Passo::Resposta::Erro;
    p.erroMarca = false;
    p.fechamento = QStringLiteral(", verique no console de integração");
    return p;
}

} // namespace

// Asks the service for trip status 1 and, once accepted, records monitoring status 2 locally. The
// two numberings are separate and must not be mixed.
Passo AtualizarViagem(ConsoleMonitoramento& c, const QString& aplicacao)
{
    Passo p = StatusViagem(c, aplicacao, QStringLiteral("Efetivando Viagem"), 1);
    // The lambda captures nothing: its own c, the console running the step, hides the outer one.
    p.armazena = [](ConsoleMonitoramento& c, const Json&) { GravaStatusMonitoramento(c, 2); };
    p.linhaSucesso = QStringLiteral("Viagem Efetivada com sucesso!");
    p.descricaoLog = QStringLiteral("Efetivando viagem");
    p.logSempre = true; // the row with the answer's status whatever it is
    p.recursoFalha = QStringLiteral("efetivarviagem");
    p.textoPendente = QStringLiteral("Efetivando viagem Pendente");
    p.textoFalha = QStringLiteral("Atenção! Falha na efetivação da viagem - ");
    return p;
}

// Asks for trip status 2 and records monitoring status 3 once accepted. It does not set logSempre,
// so it differs from AtualizarViagem in which answers it logs.
Passo CancelarViagem(ConsoleMonitoramento& c, const QString& aplicacao)
{
    Passo p = StatusViagem(c, aplicacao, QStringLiteral("CancelarViagem"), 2);
    p.armazena = [](ConsoleMonitoramento& c, const Json&) { GravaStatusMonitoramento(c, 3); };
    p.linhaSucesso = QStringLiteral("Viagem Cancelada com sucesso!");
    p.descricaoLog = QStringLiteral("Cancelamento viagem");
    p.recursoFalha = QStringLiteral("CancelarViagem");
    p.textoPendente = QStringLiteral("Cancelamento viagem Pendente");
    p.textoFalha = QStringLiteral("Atenção! Falha no cancelamento da viagem - ");
    p.relanca = false; // the failure stays on screen: the button writes no row for it
    return p;
}

// Replaces only the capitals Ç, Ã and Õ, one character for one: "PRAÇA SÃO JOÃO" gives "PRACA SAO
// JOAO", while lower-case letters and other accents such as É pass unchanged. The argument is a
// copy, so the caller's text is not altered.
QString TextoLocalRisco(QString texto)
{
    return texto.replace(QChar(u'Ç'), QLatin1Char('C')).replace(QChar(u'Ã'), QLatin1Char('A')).replace(QChar(u'Õ'), QLatin1Char('O'));
}

// Joins street and number with a comma and shortens the street, not the number, when the result
// would pass 50 characters. The limit holds for numbers of up to 49 characters.
QString EnderecoLocalRisco(const QString& endereco, const QString& numero)
{
    QString e = TextoLocalRisco(endereco.trimmed());
    const QString n = numero.trimmed();
    // The 1 is the comma. A street of 60 with number "1234" is cut to 49, then by 4 to 45, and 45
    // + 1 + 4 gives exactly 50. A street of 47 with "123" is over by one, but truncate leaves it
    // alone and chop takes 3, so the result has 48.
    if (e.size() + 1 + n.size() > 50) {
        e.truncate(49);
        e.chop(n.size());
    }
    return e + QLatin1Char(',') + n;
}

// Gives local time with milliseconds and its UTC offset, the offset being the one in force at that
// moment.
QString DataHoraRisco(const QDateTime& momento)
{
    const int deslocamento = momento.offsetFromUtc();
    QString texto = momento.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    if (deslocamento == 0) return texto + QLatin1Char('Z');
    // The sign is taken from the original offset, so the division works on a positive number:
    // -10800 seconds gives 180 minutes and "-03:00", and 19800 gives 330 minutes and "+05:30".
    const int minutos = std::abs(deslocamento) / 60;
    return texto + (deslocamento < 0 ? QLatin1Char('-') : QLatin1Char('+')) + QStringLiteral("%1:%2")
                                                                               .arg(minutos / 60, 2, 10, QLatin1Char('0'))
                                                                               .arg(minutos % 60, 2, 10, QLatin1Char('0'));
}

// Turns the display text made by Q_InserirViagemTrafegus into a decimal-point number: "1234,5"
// gives "1234.5". Only the first comma changes, and no thousands separator is removed, so the
// input must not contain any.
QString ValorCargaRisco(QString texto)
{
    const qsizetype virgula = texto.indexOf(QLatin1Char(','));
    if (virgula >= 0) texto[virgula] = QLatin1Char('.');
    return texto;
}

// Runs the lookups in order: vehicle, driver, assistant, carrier, each inserting its record when
// the service does not know it. vErro is tested before each one, so a step that sets it stops the
// rest, and a console already in error sends nothing.
void EnviaCadastrosRisco(ConsoleMonitoramento& c, const DadosRisco& d)
{
    // Read once so that all the steps, including the inserts nested in them, run under the same
    // API id.
    const double api = c.vIdApi;
    if (!c.vErro) c.ExecutaPasso(BuscarVeiculoTrafegus(d, api), QStringLiteral("BuscarVeiculo"), api);
    if (!c.vErro) c.ExecutaPasso(BuscarMotorista(d, api), QStringLiteral("BuscarMotorista"), api);
    // Only a first assistant with a CPF is looked up: an empty key would ask for the bare
    // resource and could insert an empty assistant. The second assistant is never sent.
    if (!c.vErro && d.ajudante && d.ajudante->possuiEntregador == 1 && !d.ajudante->cpfCnpjEntregador.trimmed().isEmpty())
        c.ExecutaPasso(BuscarAjudante(d, api), QStringLiteral("BuscarAjudante"), api);
    // The test also guards the builder, because BuscarTransportador queries the database before
    // ExecutaPasso is entered.
    if (!c.vErro) c.ExecutaPasso(BuscarTransportador(c, d, api), QStringLiteral("BuscarTransportador"), api);
}

} // namespace tulva::integrations::monitoring_console
