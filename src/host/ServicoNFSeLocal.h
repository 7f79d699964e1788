#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <map>
#include <optional>

namespace tulva::host {

// The NFS-e side of the emission server's stand-in (ServicoEmissaoLocal): the RPS of the batches
// sent, each with a handle of its own, and the consults, resolve and discard by handle. Driven by
// ServicoEmissaoLocal under its lock; a test reaches it through ServicoEmissaoLocal::nfse().
//   envia (arquivo)        each INCLUIRRPS ... SALVARRPS kept under a new handle (from 701): its
//                          number (NumeroRps or Numerort), series (SerieRps or codigoseriert),
//                          integration id (idIntegracao) and the login's CNPJ; AUTORIZADA with a
//                          protocol of its own unless defineResultado gave another result. One
//                          reply line an RPS: handle, integration id and number; an RPS whose
//                          number and series the server already holds gives the line
//                          "EXCEPTION|EspdManNFSeJaExiste|... rps(<n>) série(<s>) ..." instead
//   consulta (Campos, Filtro: handle=<h>, idintegracao=<id>, cnpj=<c> and nrps=<n> and
//            serie=<s>, cnpj=<c> and idintegracao=<id>; limite=1)
//                          one line an RPS found, the fields of Campos in order, or
//                          "Nenhum registro encontrado"
//   cancela (IDIntegracao, NumRPS ...) the RPS of that id and number CANCELADA, "OK|<handle>|..."
//                          (else an EXCEPTION reply)
//   resolve (Handle, NomeCidade), descarta (handle, NomeCidade)
//                          recorded; the discard forgets the RPS (an unknown handle is an
//                          EXCEPTION reply)
class ServicoNFSeLocal {
public:
    struct Rps {
        QString handle, idIntegracao, numero, serie, cnpj;
        QString situacao, motivo, protocolo, dtAutorizacao, dtCancelamento, nprotcanc, email, envemail;
    };
    // The reply of an NFS-e operation; nullopt for an operation it does not serve.
    std::optional<QString> atende(const QString& operacao, const QList<QPair<QString, QString>>& campos,
                                  const QString& cnpjLogin, const QString& delimitador);

    QList<Rps> rps() const { return rps_; }
    // An RPS the server holds already (handle given or made).
    void defineRps(Rps rps);
    // The result an RPS of this integration id gets when it arrives, in place of the
    // authorisation: situation, reason, protocol.
    void defineResultado(const QString& idIntegracao, const Rps& resultado) { resultados_[idIntegracao] = resultado; }

private:
    QString envia(const QString& arquivo, const QString& cnpj);
    QString consulta(const QList<QPair<QString, QString>>& campos, const QString& delimitador) const;
    QString novoHandle() { return QString::number(++handles_); }

    QList<Rps> rps_;
    std::map<QString, Rps> resultados_;
    qint64 handles_ = 700;
    qint64 protocolos_ = 0;
};

} // namespace tulva::host
