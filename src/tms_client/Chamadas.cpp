// The console's eight operations written from typed values through the one generic call.
#include "tms_client/Chamadas.h"

#include "platform/Error.h"
#include "tms_client/Carga.h"
#include "tms_client/NFe.h"

namespace tulva::tms {

namespace {

// The operation's arguments on a port of the expected type.
soap::Value Argumentos(const soap::Port& porta, const char* tipo, const char* operacao)
{
    // The port type is tested before the arguments are requested, so a wrong port is reported as
    // such: BuscarSituacaoCarga on an INFe port raises an error naming the operation, ICargas and
    // INFe, and nothing is sent.
    if (porta.type().name != QLatin1StringView(tipo))
        throw platform::Error(QStringLiteral("%1 é uma operação de %2, não de %3.")
                                  .arg(QString::fromLatin1(operacao), QString::fromLatin1(tipo), porta.type().name));
    return porta.arguments(QString::fromLatin1(operacao));
}

// No check is made here: the operation must be the same name the arguments were built for with
// Argumentos. The wrapper returned by the port passes straight into the Resposta, which then owns
// it.
Resposta Chama(const soap::Port& porta, const char* operacao, const soap::Value& argumentos)
{
    return Resposta(porta.call(QString::fromLatin1(operacao), argumentos));
}

// The CT-e and MDF-e queries share this body because their requests have the same four elements;
// only the port type and the operation name differ.
Resposta PaginaDaCarga(const soap::Port& porta, const char* tipo, const char* operacao, qint32 protocolo, TipoDocumentoRetorno documentos,
                       qint32 inicio, qint32 limite)
{
    soap::Value a = Argumentos(porta, tipo, operacao);
    a.setInt(u"protocoloIntegracaoCarga", protocolo);
    a.setOrdinal(u"tipoDocumentoRetorno", int(documentos));
    // The page bounds go into the request as given, with no range check on this side.
    a.setInt(u"inicio", inicio);
    a.setInt(u"limite", limite);
    return Chama(porta, operacao, a);
}

} // namespace

Resposta AdicionarCarga(const soap::Port& cargas, soap::Value& cargaIntegracao)
{
    soap::Value a = Argumentos(cargas, "ICargas", "AdicionarCarga");
    // The expected type is taken from the operation's own argument declaration, so it belongs to
    // the catalogue the port was bound with.
    const soap::Type& tipo = *a.type().elements[size_t(a.index(u"cargaIntegracao"))].type;
    // Types are compared by address, which is stricter than the name comparison in Confere: a
    // CargaIntegracao read by another catalogue is refused even with equal names. The test comes
    // before the move, so a refused load is left untouched.
    if (&cargaIntegracao.type() != &tipo)
        throw platform::Error(QStringLiteral("AdicionarCarga recebe uma CargaIntegracao, não %1.").arg(cargaIntegracao.type().name));
    // The caller's load is moved into the request and back, whatever the call does.
    soap::Value* emprestada = a.setContract(u"cargaIntegracao", std::make_unique<soap::Value>(std::move(cargaIntegracao)));
    // The destructor moves the load back on a normal return and on an exception alike. It is
    // declared after the arguments and therefore destroyed before them, while the borrowed value
    // they own still exists; declaring it earlier would make it read freed memory.
    struct Devolve {
        soap::Value& dono;
        soap::Value* emprestada;
        ~Devolve() { dono = std::move(*emprestada); }
    } devolve{cargaIntegracao, emprestada};
    return Chama(cargas, "AdicionarCarga", a);
}

Resposta BuscarSituacaoCarga(const soap::Port& cargas, qint32 protocoloIntegracaoCarga)
{
    soap::Value a = Argumentos(cargas, "ICargas", "BuscarSituacaoCarga");
    // The Protocolos is a temporary view: the contract it fills belongs to the arguments, so it
    // stays in the request after the view is gone.
    Protocolos(a.newContract(u"protocolo")).setProtocoloIntegracaoCarga(protocoloIntegracaoCarga);
    return Chama(cargas, "BuscarSituacaoCarga", a);
}

Resposta SolicitarCancelamentoDaCarga(const soap::Port& cargas, qint32 protocoloIntegracaoCarga, const QString& motivoDoCancelamento,
                                      const QString& usuarioERPSolicitouCancelamento)
{
    soap::Value a = Argumentos(cargas, "ICargas", "SolicitarCancelamentoDaCarga");
    a.setInt(u"protocoloIntegracaoCarga", protocoloIntegracaoCarga);
    a.setText(u"motivoDoCancelamento", motivoDoCancelamento);
    a.setText(u"usuarioERPSolicitouCancelamento", usuarioERPSolicitouCancelamento);
    return Chama(cargas, "SolicitarCancelamentoDaCarga", a);
}

Resposta ConsultarDetalhesCancelamentoDaCarga(const soap::Port& cargas, qint32 protocoloIntegracaoCarga)
{
    soap::Value a = Argumentos(cargas, "ICargas", "ConsultarDetalhesCancelamentoDaCarga");
    a.setInt(u"protocoloIntegracaoCarga", protocoloIntegracaoCarga);
    return Chama(cargas, "ConsultarDetalhesCancelamentoDaCarga", a);
}

Resposta EnviarArquivoXMLNFe(const soap::Port& nfe, const QByteArray& arquivo)
{
    soap::Value a = Argumentos(nfe, "INFe", "EnviarArquivoXMLNFe");
    a.setBytes(u"arquivo", arquivo);
    return Chama(nfe, "EnviarArquivoXMLNFe", a);
}

QByteArray ArquivoUtf16LE(const QString& texto)
{
    QByteArray r;
    // size() counts UTF-16 code units, so twice that is the exact length of the result; an empty
    // text gives an empty array.
    r.reserve(texto.size() * 2);
    for (const QChar c : texto) {
        // Splitting by mask and shift gives low byte first whatever the host's byte order: U+20AC
        // becomes AC 20 and the letter A becomes 41 00. A character outside the basic plane is two
        // code units, hence four bytes.
        r.append(char(c.unicode() & 0xff));
        r.append(char(c.unicode() >> 8));
    }
    return r;
}

Resposta IntegrarNotasFiscais(const soap::Port& nfe, qint32 protocoloIntegracaoCarga, qint32 protocoloIntegracaoPedido,
                              const QStringList& tokens)
{
    soap::Value a = Argumentos(nfe, "INFe", "IntegrarNotasFiscais");
    // Unlike BuscarSituacaoCarga, both protocols are set here, so the order is identified as well
    // as the load.
    Protocolos(a.newContract(u"protocolo"))
        .setProtocoloIntegracaoCarga(protocoloIntegracaoCarga)
        .setProtocoloIntegracaoPedido(protocoloIntegracaoPedido);
    // The list is made before the loop, so it exists in the arguments even when there are no
    // tokens.
    soap::List& lista = a.newList(u"TokensXMLNotasFiscais");
    // Each appended item belongs to the list, and the TokenNF is only a view used to fill it.
    // Duplicate tokens are not merged: three strings give three items.
    for (const QString& t : tokens) TokenNF(lista.appendNew()).setToken(t).setTipoNotaFiscalIntegrada(TipoNotaFiscalIntegrada::Faturamento);
    return Chama(nfe, "IntegrarNotasFiscais", a);
}

Resposta BuscarCTesPorCarga(const soap::Port& cte, qint32 protocoloIntegracaoCarga, TipoDocumentoRetorno tipo, qint32 inicio,
                            qint32 limite)
{
    return PaginaDaCarga(cte, "ICTe", "BuscarCTesPorCarga", protocoloIntegracaoCarga, tipo, inicio, limite);
}

Resposta BuscarMDFesPorCarga(const soap::Port& mdfe, qint32 protocoloIntegracaoCarga, TipoDocumentoRetorno tipo, qint32 inicio,
                             qint32 limite)
{
    return PaginaDaCarga(mdfe, "IMDFe", "BuscarMDFesPorCarga", protocoloIntegracaoCarga, tipo, inicio, limite);
}

} // namespace tulva::tms
