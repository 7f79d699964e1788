#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace tulva::host {

// The one SOAP stand-in on 127.0.0.1 (cpp-httplib, a port of its own) for the tests, the host's
// roads and the demo. It serves the ports of its table (the trip-monitoring service's SOAP port,
// at "/sivirafull/Service.asmx"), dispatching a call by its SOAPAction (the port's namespace, "/"
// and the operation), and reads each request with libxml2 by element names and namespaces, never
// through the client's reader, so a request the client got wrong shows as it is: an operation
// element that is not the action's, or an element outside the port's namespace, is answered with a
// fault and kept with what was wrong.
//
// Answers: the trip-monitoring operations answer a Retorno (Id, Mensagem, Identificador):
// ImportarViagem a trip number of its own (9000 + the count of its calls), CancelarViagem the
// IdViagem it was given; a call whose login is not the one set with defineLogin gets Id 0 and
// "Usuário ou senha inválidos."; any operation's answer may be replaced (responde): other Retorno
// values, a SOAP fault, a body as given (a malformed one), a delay, or half the body and then the
// connection closed. Every call is kept, in order, without its password.
//
// It also stands in for the transport-management platform's four services (Cargas, NFe, CTe,
// MDFe) under one base path, urlTms(), as the console addresses them (urlTms() + "/Cargas.svc"
// ...), in SOAP 1.1 or 1.2, each call dispatched by its action (the port namespace, the port type,
// "/" and the operation: the catalogue's) and answered with the catalogue's envelope of the
// operation. It checks the Token header element (namespace "Token") against its token and keeps
// each load's state: AdicionarCarga gives a load protocol per load number and an order protocol
// per order, FecharCargaAutomaticamente closes the load; EnviarArquivoXMLNFe keeps the bytes
// uploaded (decoded) under a token of its own; IntegrarNotasFiscais ties tokens to the load's
// order, a CT-e issued per order that gets its first note, and the load goes from "AgNFe" to
// "ProntoTransporte" once it is closed with every order holding a note, its one MDF-e issued
// then; SolicitarCancelamentoDaCarga starts a cancellation "AguardandoAprovacao", whose outcome
// the test sets (defineCancelamento). The CT-e XML is the landed cteProc fixture with each CT-e's
// key, number and code (CTeDaChave), the MDF-e's the manifest fixture's, their PDFs one-page
// documents (DocumentosLocais.h).
// Every other declared operation answers an empty envelope of its result with code 200. A call
// the platform would refuse (a wrong token, an unknown load or token, an order for a closed load)
// gets its envelope with a code outside the success ranges and a message.
class ServicoSoapLocal {
public:
    // The trip-monitoring port's namespace: the one given, else the deployed setting
    // monitoramento_viagem/namespace (the client's catalogue reads the same).
    explicit ServicoSoapLocal(const QString& namespaceMonitoramento = {});
    ~ServicoSoapLocal(); // stops; an answer still delayed is cut short
    ServicoSoapLocal(const ServicoSoapLocal&) = delete;
    ServicoSoapLocal& operator=(const ServicoSoapLocal&) = delete;

    QString url() const;               // http://127.0.0.1:<port>
    QString urlMonitoramento() const;  // the trip-monitoring port's address
    QString namespaceMonitoramento() const;
    int porta() const;

    // An element of a request as read: local name, namespace, text (its own text nodes), whether it
    // carried xsi:nil="true", its child elements in order.
    struct Elemento {
        QString nome;
        QString ns;
        QString texto;
        bool nulo = false;
        QList<Elemento> filhos;
        const Elemento* filho(const QString& nome) const; // the first of that name, or null
        QList<const Elemento*> todos(const QString& nome) const;
        QString textoDe(const QString& nome) const;       // the first such child's text, empty when none
    };

    struct Chamada {
        QString caminho;
        QString acao;       // the SOAPAction header, quotes removed
        QString porta;      // the port the action named, empty when none
        QString operacao;   // the Body's first element's local name
        Elemento pedido;    // that element, "Senha" emptied
        QByteArray corpo;   // the request as it came, with the text of "Senha" removed
        QString usuario;    // the Login
        bool loginAceito = false;
        QStringList erros;  // what was wrong with the request (the fault's reason)
    };
    QList<Chamada> chamadas() const;
    void limpaChamadas();

    // The login the calls are checked against; until one is set every login is accepted.
    void defineLogin(const QString& usuario, const QString& senha);

    // The transport-management services' base path: its address followed by "/Cargas.svc" and
    // the others is each service's.
    QString urlTms() const;
    // The platform token the calls are checked against; until one is set every call is refused.
    void defineToken(const QString& token);
    // From now on the details of the load's cancellation report this SituacaoCancelamento
    // ("Cancelada", "EmCancelamento", "CancelamentoRejeitado" with its reason).
    void defineCancelamento(qint32 protocoloCarga, const QString& situacao, const QString& motivoRejeicao = {});
    // The version of the CT-e XML handed out from now on: "4.00" (the fixture's), "3.00" or "2.00".
    void defineVersaoCTe(const QString& versao);
    // From now on the CT-e of that order's protocol reports this SituacaoCTeSefaz (else "Autorizada").
    void defineSituacaoCTe(qint32 protocoloPedido, const QString& situacao);
    // The DataEmissao text of the CT-e and MDF-e handed out from now on (ISO 8601,
    // "2026-12-18T10:30:00", until a test sets another form).
    void defineDataEmissao(const QString& texto);

    struct PedidoTms {
        qint32 protocolo = 0;
        QString numero;        // NumeroPedidoEmbarcador
        QStringList tokens;    // the NF-e integrated to it, in order
        QString chaveCTe;      // the CT-e issued for it, once it has a note
    };
    struct CargaTms {
        QString numero;        // NumeroCarga
        qint32 protocolo = 0;
        QList<PedidoTms> pedidos;
        bool fechada = false;
        QString situacao;      // a SituacaoCarga value name
        QString chaveMDFe;     // its manifest, once ready for transport
        QString situacaoCancelamento; // empty until one is requested
        QString motivoCancelamento, usuarioCancelamento, motivoRejeicao, dataCancelamento;
    };
    QList<CargaTms> cargasTms() const;
    QByteArray arquivoNFe(const QString& token) const; // the bytes uploaded under the token; empty when none

    // A scripted answer (responde) to an operation of the platform's services: Retorno is the
    // operation's envelope with CodigoMensagem id and its Mensagem, no Objeto; Atendida the call
    // served as usual (its state changed, its Objeto kept) with CodigoMensagem replaced by id and
    // Mensagem by mensagem when one is given; the other forms as for the trip-monitoring port.
    struct Resposta {
        enum class Forma { Retorno, Falha, Corpo, Atendida };
        Forma forma = Forma::Retorno;
        int id = 0;               // Retorno
        QString mensagem;
        QString identificador;
        QString falha;            // Falha: the faultstring (status 500)
        QByteArray corpo;         // Corpo: sent as it stands, with status
        int status = 200;
        int atrasoMs = 0;         // the wait before the answer is sent
        bool cortaNoMeio = false; // half the body sent, then the connection closed
    };
    // The operation's answer until restaura; the call is still kept.
    void responde(const QString& operacao, const Resposta& resposta);
    void restaura(const QString& operacao);

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

} // namespace tulva::host
