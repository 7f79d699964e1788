#pragma once

#include "host/ServicoNFSeLocal.h"

#include <QList>
#include <QPair>
#include <QString>

#include <memory>

namespace tulva::host {

// A stand-in for the outside document-emission server, on 127.0.0.1 at a port of its own, for the
// tests, the host's roads and the demo. It serves every family (nfe, nfce, cte, mdfe, nfse) and
// path of the client's table under /ManagerAPIWeb/<family>/<operation>:
//   envia (POST arquivo: a TX2 batch)  the batch and its documents kept: each document's key is
//                                      the value of its first "ID..." field after its letters
//                                      (NFe...), or one made of the batch and its place; number
//                                      and series from its nNF/serie fields; each authorised,
//                                      or given the result defineResultado set for its key
//   consulta (GET Campos, Filtro lote=<n> or chave=<key>, limite, Visao, Ordem)
//                                      one line a document of the batch or the key, the fields
//                                      of Campos in order, joined by the delimiter (the XML only
//                                      for an NFC-e, model 65, wrapped in CDATA);
//                                      Campos=xmlcancdestinatario alone: a cancelled key's event
//                                      XML (procCancNFe) wrapped in CDATA, empty for another key
//   resolve, descarta, cancela (POST chaveNota / ChaveNota ...)
//                                      the key's state changed (a cancelled one "CANCELADA", a
//                                      resolved one its defineResultado result, a discarded one
//                                      forgotten)
//   mdfe/envia (POST arquivo: "Formato=tx2" and the manifests' texts, each from "incluirenviMDFe"
//                                      with its idLote and Id_3) each manifest kept under its
//                                      key and authorised (the fixture mdfe_autorizado.xml) or
//                                      given its defineResultado; one reply line a manifest:
//                                      batch, key, code, reason; in Contingência mode "key|999|
//                                      ... CONTINGÊNCIA" and the manifest REGISTRADA
//   mdfe/encerra (POST ChaveNota ...)  the manifest ENCERRADA: date and protocol; the reply the
//                                      protocol, 135 and the text; a manifest's cancela replies
//                                      likewise, and its event XML is procCancMDFe in CDATA
//   status (GET)                       the family's status reply, MODOATUAL its current mode
//   modo (GET Modo=<mode>, GETVENCIMENTOCERTIFICADO or GetConfig=1)
//                                      the family's mode set, the certificate's expiry, or the
//                                      configuration's name=value lines (ModoOperacao,
//                                      NumeroAutomatico)
//   xml (GET ChaveNota)                an authorised NF-e's XML (the fixture nfe_autorizada.xml,
//                                      valid against the NF-e 4.00 package, under the key), else
//                                      the entry notes' supplier NF-e of that key (tests/entry_notes/
//                                      fixtures/xml/nfe*.xml); an NF-e key without either is the
//                                      not-found EXCEPTION (ESPDMANNFEHANDLENOTFOUNDEXCEPTION),
//                                      a key that is not 44 digits the invalid-key EXCEPTION
//                                      (name, delimiter, text), another family's an EXCEPTION
//                                      reply; xml and imprime accept
//                                      the cookie's login or the basic authentication
//   imprime (GET ChaveNota, url=1)     the address of the document's PDF on the stand-in,
//                                      /pdf/<key>.pdf (NFS-e without key: its NumRPS); a
//                                      one-page PDF whose text is "DANFE <key>"
//   nfse/envia, consulta, resolve, descarta
//                                      ServicoNFSeLocal's (the RPS by handle)
//   nfse/exportaxml (POST DtInicial, DtFinal, NInicial, NFinal, Tipo, NomeCidade, URL, CNPJ)
//                                      the address /xml/<NInicial>.xml on the stand-in: a small
//                                      UTF-8 document of that number and the asked city
//   imprime (other), inutiliza, email (every family), consultaoffline, and /ManagerAPIWeb/printmanager (POST)
//                                      the operation acknowledged
//   nfe/conscad (GET grupo, cnpj, CNPJConsCad, UF)
//                                      the taxpayer registry's answer for the document and UF
//                                      (defineCadastro; else the fixture conscad_111.xml, one
//                                      enabled registration); its login is the basic
//                                      authentication of the server's user and password
//   nfe/importa (POST arquivo: a document's XML)
//                                      the document joins the destined mirror of the company
//                                      of the cnpj header (key, number, series, emission date
//                                      and issuer read from it), importa.txt; a text without
//                                      an access key importa_recusado.txt; basic authentication
// Reply texts are the fixtures of tests/fiscal_docs/fixtures/edoc/ ({d} the delimiter, and the
// call's values). The cookie "ManagerAPIWeb=cnpj=...&grupo=...&usuario=...&senha=...;" must carry
// the login it was made with, else the reply is the access-denied EXCEPTION. A test may replace
// any path's answer (status, body, a delay before it is sent). Any other path is answered 404.
// It keeps every call, in order, with its decoded fields.
//
// Beside it, the destined notes of each company (by the CNPJ digits of the cookie and of the
// query): notes SEFAZ announced and the server has not mirrored yet, and the mirror. nfe/envia of
// "Documento=dfe" (the synchronisation with SEFAZ) moves announced notes into the mirror, a batch
// a call: "138{d}" while some remain announced, "137{d}" when none do, "656{d}" when called again
// within the interval a test sets (the fixtures dfe_*.txt). The XML-document service answers on
// the same port: POST /XmlDbWS.dll/soap/ITDM (ConsultaNotasDestinadas from the mirror: the filter
// " chave like '<key>'", emission dates from datainicial to datafinal, limit; the envelopes of
// tests/entry_notes/fixtures/itdm/) and GET /XmlDbWS.dll/wsdl/ITDM (its WSDL).
class ServicoEmissaoLocal {
public:
    struct Login {
        QString cnpj, grupo, usuario, senha;
    };
    explicit ServicoEmissaoLocal(Login login, QString delimitador = QStringLiteral("|")); // listening when made
    // The same over TLS with this certificate and key (PEM files): url() then gives https://.
    ServicoEmissaoLocal(Login login, QString delimitador, const QString& certificado, const QString& chave);
    ~ServicoEmissaoLocal(); // stops; an answer still delayed is cut short

    ServicoEmissaoLocal(const ServicoEmissaoLocal&) = delete;
    ServicoEmissaoLocal& operator=(const ServicoEmissaoLocal&) = delete;

    QString url() const; // http(s)://127.0.0.1:<port>
    int porta() const;

    struct Chamada {
        QString metodo;
        QString caminho;                       // the path, without the query
        QByteArray consulta;                   // the query as it arrived, still encoded
        QByteArray corpo;                      // the body as it arrived
        QList<QPair<QString, QString>> campos; // the query's keys or the form's fields, decoded
        QString cookieCnpj, cookieGrupo, cookieUsuario; // the cookie's login, decoded (never its password)
        bool loginAceito = false;              // the cookie carried the stand-in's login, password included
        QString basicaUsuario;                 // the basic authentication's user (never its password)
        bool basicaAceita = false;             // it carried the stand-in's user and password
        QList<QPair<QString, QString>> cabecalhos; // the headers, Authorization and Cookie left out
        QString campo(const QString& nome) const; // a field's decoded value (the first of the name)
    };
    QList<Chamada> chamadas() const;
    void limpaChamadas();

    // The delimiter of the replies (the client's edoc_delimitador should match it).
    void setDelimitador(const QString& delimitador);
    // A family's current mode as its status reply names it ("Normal", "EPEC", "FSDA" ...).
    void setModo(const QString& familia, const QString& modo);

    struct Resposta {
        int status = 200;
        QByteArray corpo;
        int atrasoMs = 0; // the wait before the answer is sent
    };
    // The path's answer (e.g. "/ManagerAPIWeb/nfe/status") until restaura; the call is still
    // recorded.
    void substitui(const QString& caminho, const Resposta& resposta);
    void restaura(const QString& caminho);

    // A document as the stand-in holds it, by key: the fields of a consult line.
    struct Documento {
        QString chave, lote, protocolo, cstat, motivo, situacao, numero, serie;
        QString dtAutorizacao, dtCancelamento, nprotcanc, email, envemail;
        QString xml; // the authorised XML, answered by the xml path
        QString dtEncerramento, nprotenc; // an MDF-e's closing
    };
    QList<Documento> documentos() const;
    // Replaces (or adds) the document of its key: a test gives a result of its own.
    void defineDocumento(const Documento& documento);

    // The result a document of this key gets when it arrives in a batch or is resolved, in place
    // of the authorisation: its protocol, code, reason, situation, date and XML (a test's
    // rejection, denial, EPEC or contingency answer). Kept until replaced.
    void defineResultado(const QString& chave, const Documento& resultado);
    // The GetConfig reply's NumeroAutomatico of a family (0 unless set).
    void setNumeroAutomatico(const QString& familia, bool ativo);

    // The registry's answer to a document (as the client sends it) in a UF, until replaced.
    void defineCadastro(const QString& documento, const QString& uf, const QString& resposta);

    // Answers as the SAT's server beside a PDV (a second instance at the PDV's SAT address):
    // nfce/envia takes a CF-e text as the URL-encoded content and answers sat_envia.txt (status
    // 06000, the CF-e's key "CFe" and 44 digits, kept by its IdIntegracao), consultaoffline
    // (filtro=idintegracao=<id>) sat_consulta.txt with the CF-e's status, emission date, time and
    // number, or sat_nao_encontrado.txt; cancela takes "chavenota=" and the key URL-encoded as its
    // content, sets the CF-e to 07000 and answers sat_cancela.txt; an unknown id or key, or a text
    // without one, sat_excecao.txt. imprime answers as for every family.
    void setSAT(bool sat);

    // The NFS-e paths' side (envia, consulta, resolve, descarta of nfse): its RPS and results.
    // Use it while no request is running.
    ServicoNFSeLocal& nfse();

    // A destined note as SEFAZ and the mirror hold it; dtemissao "dd/mm/yyyy".
    struct NotaDestinada {
        QString chave, situacao, serie, dtautorizacao, dtemissao, dtcancelamento, nomedestinatario, cnpj;
        int nnf = 0;
    };
    // A note SEFAZ announces to the company of these CNPJ digits, not mirrored until a
    // synchronisation moves it; one already in the mirror.
    void anunciaNotaDestinada(const QString& cnpjEmpresa, const NotaDestinada& nota);
    void espelhaNotaDestinada(const QString& cnpjEmpresa, const NotaDestinada& nota);
    QList<NotaDestinada> notasEspelhadas(const QString& cnpjEmpresa) const;
    QList<NotaDestinada> notasAnunciadas(const QString& cnpjEmpresa) const;
    void setLoteSincronizacao(int notas);                // notes a synchronisation moves (50 unset)
    void setIntervaloConsumoIndevidoMs(int ms);          // a synchronisation within it answers 656 (0: never)
    // While set, the path's answers are cut: half the body sent, then the connection closed.
    void cortaResposta(const QString& caminho, bool cortar);

    // A reply fixture's text (tests/fiscal_docs/fixtures/edoc/<nome>), as UTF-8.
    static QString Fixture(const QString& nome);

private:
    void inicia(Login login, QString delimitador);
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

} // namespace tulva::host
