#pragma once

#include "platform/Connection.h"

#include <QString>
#include <QVariant>

#include <memory>

namespace tulva::frame {

// A customer occurrence (TULVA_FIN.OCORRENCIA_CLIENTE): what was consulted or decided about a
// customer, dated by the server's clock and signed by the session's user. TIPO_CONSULTA "O" is
// an order's own record (an order enabled by a user despite its SEFAZ situation), "Z" a batch
// check of the registry (with the registry's answer as its file).
struct OcorrenciaCliente {
    QVariant codigoCliente{};
    QString historico{};
    QString tipoConsulta = QStringLiteral("O");
    QVariant nomeArquivo{}; // none (an invalid value): Null
    QVariant arquivo{};     // none: Null
};

// Writes occurrences with one statement prepared once (a run over many orders writes each
// without parsing it again). It runs in its connection's transaction: the caller's unit decides
// whether the row stays.
class RegistroOcorrenciaCliente {
public:
    explicit RegistroOcorrenciaCliente(platform::Connection& banco);
    ~RegistroOcorrenciaCliente();
    void registra(const OcorrenciaCliente& ocorrencia);

private:
    std::unique_ptr<platform::Statement> insere_;
};

// RegistraOcorrenciaCliente of the credit checks: one occurrence of the order road (TIPO_CONSULTA
// "O", TIPO_OCORRENCIA 0) with the text as typed, bound.
void RegistraOcorrenciaCliente(platform::Connection& banco, const QString& historico, const QVariant& codigoCliente);

} // namespace tulva::frame
