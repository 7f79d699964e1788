// The CF-e SAT of one receipt: its checks, text, send, consult, cancellation and printing at the
// SAT's server beside the PDV.
#include "fiscal_docs/receipts/TSAT.h"

#include "fiscal_docs/console/ClienteEdoc.h"
#include "fiscal_docs/printing/BaixaPdf.h"
#include "fiscal_docs/receipts/LeiturasSAT.h"
#include "fiscal_docs/receipts/NFCeEdoc.h"
#include "frame/Arquivos.h"
#include "frame/ParametrosEdoc.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Http.h"
#include "platform/Numbers.h"
#include "platform/Settings.h"

#include <QDateTime>
#include <QRegularExpression>

namespace tulva::fiscal_docs::receipts {

namespace {

// A database null becomes an empty string, so the constructor's checks treat a null column exactly
// like a blank one.
QString Texto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }
QString Mensagem(const std::exception& e) { return QString::fromUtf8(e.what()); }

// Raised for a blank host or port, and also when the PDV itself has no row, since both are mended
// on the same parameter screen.
const QString kSemEndereco = QStringLiteral(
    "Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT.");

// The receipt with its PDV, parameters and company parameters (Q_PDV_CUPOM), and the customer's
// address from the rural property when the receipt has one.
const char* const kCupom = R"(
SELECT c.sequencial_pdv, c.numero_cupom, c.chave_acesso, c.situacao, c.criacao_user, c.tipo_emissao_nfce,
       pdv.nfce_impressora, p.sat_delimitador, pdv.sat_serie, pdv.sat_porta, pdv.sat_ip, p.cnpj_software_house,
       pe.sat_versao, pe.sat_id_modelo_documento, pdv.sat_sign_ac, pdv.forma_impressao,
       CASE WHEN c.cpf = '00000000000' THEN 0 ELSE 1 END AS informado_cliente,
       CASE WHEN prp.id_propriedade_rural IS NOT NULL THEN prp.endereco ELSE cli.endereco END AS cli_end,
       CASE WHEN prp.id_propriedade_rural IS NOT NULL THEN prp.bairro ELSE cli.bairro END AS cli_bairro,
       initcap(trim(CASE WHEN prp.id_propriedade_rural IS NOT NULL THEN prp.cidade ELSE cli.cidade END)) AS cli_muni,
       CASE WHEN prp.id_propriedade_rural IS NOT NULL THEN prp.uf ELSE cli.uf END AS cli_uf
  FROM tulva_pdv.cupom c
  LEFT JOIN tulva_pdv.pdv pdv ON pdv.codigo_empresa = c.codigo_empresa AND pdv.sequencial_pdv = c.sequencial_pdv
  LEFT JOIN tulva_pdv.parametros p ON p.codigo_empresa = c.codigo_empresa
  LEFT JOIN tulva_pdv.parametro_empresa pe ON pe.codigo_empresa = c.codigo_empresa
  LEFT JOIN tulva_pdv.cliente cli ON cli.codigo_cliente = c.codigo_cliente
  LEFT JOIN tulva_pdv.propriedade_rural prp ON prp.id_propriedade_rural = c.id_propriedade_rural
 WHERE c.id_cupom = :id_cupom)";

// The values a column holds for each check, in the order the checks go, and their messages.
struct Verificacao {
    // Must be a name selected by kCupom: Coluna raises for any other, so renaming an alias in the
    // query means renaming it here too.
    const char* coluna;
    const char* mensagem;
    // True for the checks that run only when informado_cliente is 1. A CPF of "00000000000" gives
    // 0 and skips them; a null CPF falls to the ELSE and gives 1, so the customer's address is
    // then required.
    bool soClienteInformado;
};
// The first blank column ends the constructor with its message, so the order decides which of
// several gaps the user is told about first.
const Verificacao kVerificacoes[] = {
    {"sat_delimitador",
     "O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado na tulva_pdv.parametros campo "
     "sat_delimitador.", false},
    {"cnpj_software_house", "O CNPJ da Software House não está parametrizado.", false},
    {"sat_versao", "A versão do SAT utilizado não está parametrizada.", false},
    {"sat_id_modelo_documento", "O modelo de documento utilizado para o SAT não está parametrizado.", false},
    {"sat_sign_ac", "A assinatura do SAT não está parametrizada.", false},
    {"cli_uf", "A UF do cliente não foi informada. Por favor verifique se o CEP do cliente está cadastrado.", true},
    {"cli_muni",
     "O município do cliente não foi informado. Por favor verifique se o município está informado no cadastro do cliente.", true},
    {"cli_bairro",
     "O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no cadastro do cliente.", true},
    {"cli_end",
     "O endereço do cliente não foi informado. Por favor verifique se o endereço está informado no cadastro do cliente.", true},
};

// Finds a column's position by exact, case-sensitive name; kCupom's unquoted aliases come back in
// lower case, which is how the callers write them. An absent name raises instead of returning an
// index that might be read as another column.
int Coluna(const platform::Result& r, const char* nome)
{
    for (int i = 0; i < r.columnCount(); ++i)
        if (r.columnName(i) == QLatin1String(nome)) return i;
    throw platform::Error(QStringLiteral("coluna %1 ausente").arg(QLatin1String(nome)));
}

} // namespace

// Keeps large ids out of exponent notation: a 16-digit integral id would turn into something like
// "1.23e+15" under the general format, while 'f' with no decimals writes every digit. An id of
// 12.5 takes the other branch and stays "12.5". The text serves both as the SAT's search key and
// as the id in the receipt's updates, so both must come from here.
QString IdIntegracaoSAT(double idCupom)
{
    return idCupom == std::floor(idCupom) ? QString::number(idCupom, 'f', 0) : QString::number(idCupom, 'g', 15);
}

// Both constructors pass through here, so an object that was built has a usable endereco_. Blank
// values are refused before the shape is tested, which gives the user the message about missing
// parameters rather than the one about an invalid address.
void TSAT::defineEndereco(const QString& ip, const QString& porta)
{
    FIpSat = ip.trimmed();
    FPortaSat = porta.trimmed();
    if (FIpSat.isEmpty() || FPortaSat.isEmpty()) throw platform::Error(kSemEndereco);
    // The address goes into every request's URL: a host name or an IPv4 address and a port
    // number, nothing that could carry a path, a login or another server.
    static const QRegularExpression kHost(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]{0,252})$"));
    const auto numero = platform::parseInt(FPortaSat);
    if (!kHost.match(FIpSat).hasMatch() || !numero || *numero < 1 || *numero > 65535)
        throw platform::Error(QStringLiteral("O endereço do SAT informado na Tela Parametros de PDV, aba SAT, não é válido: ")
                              + FIpSat + u':' + FPortaSat);
    endereco_ = QStringLiteral("http://") + FIpSat + u':' + FPortaSat;
}

// Reads on `leitura` but keeps only `pdv`, by reference, for the later writes, so that connection
// must outlive the object. The address is set before the table of checks runs, so its errors come
// first.
TSAT::TSAT(platform::Connection& pdv, platform::Connection& leitura, double id_cupom) : pdv_(pdv)
{
    const platform::Result r = leitura.exec(QString::fromUtf8(kCupom), {{QStringLiteral("id_cupom"), id_cupom}});
    // The other tables are left-joined, so no row means the receipt itself is missing. A missing
    // PDV or parameter row instead yields nulls, which surface as an address error or as one of
    // the checks' messages.
    if (r.rowCount() == 0)
        throw platform::Error(QStringLiteral("Atenção! Cupom %1 não encontrado!").arg(IdIntegracaoSAT(id_cupom)));
    const auto valor = [&](const char* coluna) { return Texto(r.value(0, Coluna(r, coluna))); };
    FSequencialPDV = platform::valueOrZero(r.value(0, Coluna(r, "sequencial_pdv")));
    FNumeroCupom = valor("numero_cupom");
    FDelimitador = valor("sat_delimitador");
    FNomeImpressora = valor("nfce_impressora").trimmed();
    FSerie = valor("sat_serie").trimmed();
    FFormaImpressao = valor("forma_impressao").trimmed();
    FIdCupom = IdIntegracaoSAT(id_cupom);
    defineEndereco(valor("sat_ip"), valor("sat_porta"));
    const bool informado = valor("informado_cliente") == u"1";
    for (const Verificacao& v : kVerificacoes)
        if ((!v.soClienteInformado || informado) && valor(v.coluna).trimmed().isEmpty())
            throw platform::Error(QString::fromUtf8(v.mensagem));
}

// Leaves FIdCupom empty, so an object built this way has no receipt to build, send or consult;
// printing by key needs only the address, the printer and the print form set here.
TSAT::TSAT(platform::Connection& pdv, double codigoEmpresa, double sequencialPDV) : pdv_(pdv)
{
    const platform::Result r = pdv.exec(QStringLiteral(
        "SELECT sat_porta, sat_ip, sequencial_pdv, nfce_impressora, sat_serie, forma_impressao FROM tulva_pdv.pdv "
        "WHERE codigo_empresa = :empresa AND sequencial_pdv = :sequencial_pdv"),
        {{QStringLiteral("empresa"), codigoEmpresa}, {QStringLiteral("sequencial_pdv"), sequencialPDV}});
    // From here the columns are read by position, so the SELECT's order matters: 0 is the port and
    // 1 the address, which is why the last call passes them the other way round.
    if (r.rowCount() == 0) throw platform::Error(kSemEndereco);
    FSequencialPDV = sequencialPDV;
    FNomeImpressora = Texto(r.value(0, 3)).trimmed();
    FSerie = Texto(r.value(0, 4)).trimmed();
    FFormaImpressao = Texto(r.value(0, 5)).trimmed();
    defineEndereco(Texto(r.value(0, 1)), Texto(r.value(0, 0)));
}

// The one way out to the SAT's server: it adds the login cookie and the time limits, and turns any
// status outside 200 to 299 into an exception, so callers only ever parse the body of a successful
// reply.
QString TSAT::chama(const QByteArray& metodo, const QString& caminho, const QByteArray& conteudo) const
{
    frame::ParametrosEdoc login;
    login.cnpj = platform::setting(QStringLiteral("sat/cnpj")).trimmed();
    login.grupo = platform::setting(QStringLiteral("sat/grupo")).trimmed();
    login.usuario = platform::setting(QStringLiteral("sat/usuario")).trimmed();
    // Not trimmed, unlike the three values above, because a blank may belong to a password.
    login.senha = platform::setting(QStringLiteral("sat/senha"));
    const console::ConfiguracaoEdoc configuracao = console::ConfiguracaoEdoc::Le();
    platform::HttpRequest pedido;
    pedido.method = metodo;
    pedido.url = endereco_ + caminho;
    pedido.headers = {{"Accept", "*/*"}, {"Accept-Language", "pt-br"}, {"Content-Type", "text/html"}, {"Cookie", login.cookie()}};
    pedido.body = conteudo;
    pedido.timeoutMs = configuracao.tempoLimiteMs;
    // Connecting gets at most 15 seconds, and never more than the whole call: a limit of 60000
    // gives 15000, a limit of 5000 gives 5000.
    pedido.connectTimeoutMs = qMin(configuracao.tempoLimiteMs, 15000);
    const platform::HttpResponse resposta = platform::HttpCall(pedido);
    if (resposta.status < 200 || resposta.status >= 300)
        throw platform::Error(QStringLiteral("O SAT respondeu %1 em %2").arg(resposta.status).arg(platform::HttpDestination(pedido.url)));
    return QString::fromUtf8(resposta.body);
}

void TSAT::GerarTX2Sat(bool vExisteCST900, console::TNFCe& rCFe, const ImpressaoCFe& impressao)
{
    Q_UNUSED(vExisteCST900);
    try {
        // The qualification is required: inside the class the plain name finds this method, which
        // hides the namespace's function of the same name.
        receipts::GerarTX2Sat(pdv_, rCFe, FIdCupom, impressao);
    } catch (const std::exception& e) {
        throw platform::Error(Mensagem(e));
    }
}

// The steps build on one another: the text is generated, posted, stored, its reply read, and the
// consult then settles the receipt's situation before printing. A failure stops the remaining
// steps but does not undo those already done at the SAT or committed here.
TRetornoManager TSAT::enviarCFESat(bool vExisteCST900, console::TNFCe& rCFe, const ImpressaoCFe& impressao)
{
    try {
        GerarTX2Sat(vExisteCST900, rCFe, impressao);
        // The same string is posted and later stored, so TXT2 holds exactly what the server was
        // given.
        const QString texto = rCFe.NFCe.join(QStringLiteral("\r\n"));
        const QString resposta = chama("POST", QStringLiteral("/ManagerAPIWeb/nfce/envia"), platform::UrlEncode(texto));
        // Stored before the reply is interpreted, so the text sent stays on the receipt even when
        // LerRetornoEnvioSAT raises. A failed call raises earlier and stores nothing.
        try {
            platform::Transaction t(pdv_);
            pdv_.exec(QStringLiteral("UPDATE tulva_pdv.cupom SET txt2 = :t WHERE id_cupom = :id"),
                      {{QStringLiteral("t"), texto}, {QStringLiteral("id"), FIdCupom}});
            t.commit();
        } catch (const std::exception& e) {
            throw platform::Error(QStringLiteral("Erro ao atualizar o TX2!\r") + Mensagem(e));
        }
        const RetornoEnvioSAT envio = LerRetornoEnvioSAT(resposta, FDelimitador);
        FProtocolo = envio.protocolo;
        FChave = envio.chave;
        FStat = envio.stat;
        FDescricao = envio.descricao;
        // The consult overwrites FChave, FStat and FDescricao from the send, so the key printed
        // next is the consult's. FProtocolo is not touched and remains the send's.
        TRetornoManager r = ConsultarCFeSAT();
        ImprimirCFE(FChave);
        return r;
    } catch (const std::exception& e) {
        throw platform::Error(QStringLiteral("Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\r") + Mensagem(e));
    }
}

// Refreshes the object's fields from the SAT's reply first, then moves the receipt to the
// situation found. The fields therefore change even when the row does not.
TRetornoManager TSAT::ConsultarCFeSAT()
{
    const QString resposta = chama("GET", QStringLiteral("/ManagerAPIWeb/nfce/consultaoffline?consulta=sat&filtro=idintegracao=")
                                              + QString::fromLatin1(platform::UrlEncode(FIdCupom)));
    const RetornoConsultaSAT consulta = LerRetornoConsultaSAT(resposta, FDelimitador);
    FChave = consulta.chave;
    FStat = consulta.stat;
    FDataEmissao = consulta.dataEmissao;
    FHoraEmissao = consulta.horaEmissao;
    FNumeroCupomConsulta = consulta.numeroCupom;
    FNumeroCupom = consulta.numeroCupom;
    FDescricao = consulta.descricao;
    TRetornoManager r = ResultadoConsultaSAT(consulta);
    r.id_documento = FIdCupom.toDouble();
    // No situation means the status settles nothing, so the receipt's row is left alone.
    if (r.situacao.isEmpty()) return r;
    // The emission's date and time as the SAT writes them (the time with or without colons).
    QDateTime emissao;
    // The first format that fits wins: "14:30:05" matches the first and "143005" the second. If
    // neither fits, a null timestamp is bound below instead of an invalid date.
    for (const char* formato : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HHmmss"}) {
        emissao = QDateTime::fromString(FDataEmissao + u' ' + FHoraEmissao.trimmed(), QString::fromLatin1(formato));
        if (emissao.isValid()) break;
    }
    try {
        platform::Transaction t(pdv_);
        // The WHERE makes a repeated consult harmless: a receipt already in that situation matches
        // no row, and a null situation counts as different. A blank number becomes null rather
        // than failing the cast, and an authorisation date already present is kept.
        pdv_.exec(QStringLiteral(R"(
            UPDATE tulva_pdv.cupom
               SET situacao = :situacao, chave_acesso = :chave,
                   numero_documento = CAST(nullif(trim(CAST(:numero AS text)), '') AS numeric), serie_nfe = :serie,
                   data_autorizacao = CASE WHEN :situacao = 'A' THEN coalesce(data_autorizacao, CAST(:emissao AS timestamp))
                                           ELSE data_autorizacao END
             WHERE id_cupom = :id AND coalesce(situacao, '') <> :situacao)"),
                  {{QStringLiteral("situacao"), r.situacao},
                   {QStringLiteral("chave"), FChave},
                   {QStringLiteral("numero"), FNumeroCupomConsulta},
                   {QStringLiteral("serie"), FSerie},
                   {QStringLiteral("emissao"), emissao.isValid() ? QVariant(emissao) : QVariant(QMetaType(QMetaType::QDateTime))},
                   {QStringLiteral("id"), FIdCupom}});
        t.commit();
    } catch (const std::exception& e) {
        throw platform::Error(QStringLiteral("Falha ao atualizar o cupom! ") + Mensagem(e));
    }
    return r;
}

// Talks to the SAT only and writes nothing to the receipt, so recording the cancellation locally
// is up to the caller.
TRetornoManager TSAT::CancelarCFESAT(const QString& Chave_Acesso, const QString& justificativa)
{
    Q_UNUSED(justificativa); // the SAT takes the key alone
    const QString resposta =
        chama("POST", QStringLiteral("/ManagerAPIWeb/nfce/cancela"), platform::UrlEncode(QStringLiteral("chavenota=") + Chave_Acesso));
    TRetornoManager r = LerRetornoCancelamentoSAT(resposta, FDelimitador);
    FProtocolo = r.protocolo;
    FStat = r.codigoRetorno;
    // The key is the one asked for, not one read from the reply, and the reply's protocol is
    // repeated as the cancellation's.
    r.chaveAcesso = Chave_Acesso;
    r.protocoloCancelamento = r.protocolo;
    return r;
}

QString TSAT::ImprimirCFE(const QString& chaveAcesso)
{
    const QString chave = QString::fromLatin1(platform::UrlEncode(chaveAcesso.trimmed()));
    try {
        // Any form other than "E", a blank one included, takes the PDF way: the server makes the
        // file, and this machine downloads and prints it.
        if (FFormaImpressao != u"E") {
            const QString resposta = chama("GET", QStringLiteral("/ManagerAPIWeb/nfce/imprime?ChaveNota=") + chave
                                                      + QStringLiteral("&Url=1&ModoImpressao=PDF"));
            // The reply names the document on the SAT's server; no other address is fetched.
            const QString arquivo = printing::BaixaPdfDoServidor(resposta, endereco_, QStringLiteral("SAT"), chaveAcesso.trimmed());
            if (!frame::ImprimeArquivo(arquivo)) throw platform::Error(QStringLiteral("Não foi possível imprimir ") + arquivo);
            return resposta;
        }
        QString caminho = QStringLiteral("/ManagerAPIWeb/nfce/imprime?ChaveNota=") + chave + QStringLiteral("&Url=0&ModoImpressao=impressora");
        // Without a printer name the parameter is left out altogether rather than sent empty.
        if (!FNomeImpressora.isEmpty())
            caminho += QStringLiteral("&Impressora=") + QString::fromLatin1(platform::UrlEncode(FNomeImpressora));
        return chama("GET", caminho + QStringLiteral("&quantidade=1"));
    } catch (const std::exception& e) {
        throw platform::Error(Mensagem(e));
    }
}

} // namespace tulva::fiscal_docs::receipts
