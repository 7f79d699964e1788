#pragma once

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace tulva::host {

// A small stand-in for the outside boleto web service, on 127.0.0.1 at a port of its own, for the
// demo and the host's tests: it answers the calls of the remittance roads as the service does.
//   GET  /api/v1/boletos?IdIntegracao=a,b   the boletos' records, each "SALVO"
//   POST /api/v1/remessas/lote              the remittance file of the ids ("GERADA"), in Base64
//   POST /api/v1/boletos/altera/lote, /api/v1/boletos/baixa/lote
//                                           a protocol
//   GET  /api/v1/boletos/altera/lote/<p>, /api/v1/boletos/baixa/lote/<p>
//                                           the batch's file ("GERADA")
// A remittance file lists the batch's ids, one line each, between a header and a trailer. Any
// other call is answered 404. It keeps every call, in order.
class ServicoBoletoLocal {
public:
    ServicoBoletoLocal();  // listening when made
    ~ServicoBoletoLocal(); // stops

    ServicoBoletoLocal(const ServicoBoletoLocal&) = delete;
    ServicoBoletoLocal& operator=(const ServicoBoletoLocal&) = delete;

    QString url() const; // http://127.0.0.1:<port>

    struct Chamada {
        QString metodo;
        QString caminho; // the path, without the query
        QString consulta;
        QByteArray corpo;
    };
    QList<Chamada> chamadas() const;

    // The remittance file the service makes of these ids.
    static QByteArray ArquivoRemessa(const QStringList& ids);

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

// The deployed settings pointed at a boleto web service while an object lives: a copy of the
// settings file in use (TULVA_CONFIG, else the one beside the program) with [boleto_web] set to
// the service's root, CNPJs and token and no waits; TULVA_CONFIG names the copy, so that the
// libraries of this process and the programs it starts read it. The copy is private to the user.
class ConfiguracaoServicoBoleto {
public:
    explicit ConfiguracaoServicoBoleto(const QString& endereco);
    ~ConfiguracaoServicoBoleto();

    ConfiguracaoServicoBoleto(const ConfiguracaoServicoBoleto&) = delete;
    ConfiguracaoServicoBoleto& operator=(const ConfiguracaoServicoBoleto&) = delete;

    const QString& arquivo() const { return arquivo_; }

private:
    QByteArray anterior_;
    bool tinhaAnterior_ = false;
    QTemporaryDir pasta_;
    QString arquivo_;
};

} // namespace tulva::host
