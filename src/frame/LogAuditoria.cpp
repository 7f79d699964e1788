// The audit log TULVA.LOG_TULVA.
#include "frame/LogAuditoria.h"

#include "frame/Rotinas.h"
#include "frame/Sessao.h"
#include "platform/AnotherConnection.h"
#include "platform/Database.h"

namespace tulva::frame {

bool GravaLogAuditoria(platform::Connection& banco, const QString& form, const QString& action,
                       const QString& observacao)
{
    try {
        // The two reads run on the caller's connection as one unit (a savepoint when it has a
        // transaction open), so that even their failure leaves the caller's work as it was.
        bool registra = false;
        try {
            platform::Transaction leitura(banco);
            const QVariant ativa = LeConfig(banco, QStringLiteral("ativa_log_auditoria"));
            registra = !ativa.isNull() && ativa.toDouble() == 0
                       && !banco.scalar(QStringLiteral("SELECT tulva.usuario_dono_esquema()")).toBool();
            leitura.commit();
        } catch (...) {
            return false;
        }
        if (!registra) return false;

        auto auditoria = platform::openAnotherConnection(banco);
        HabilitaPapel(*auditoria);
        auditoria->execute(QStringLiteral(R"(
            INSERT INTO tulva.log_tulva (usuario, data, form, action, observacao)
            VALUES (tulva.usuario_banco(), localtimestamp(0), left(:form, 100), left(:action, 100),
                    left(:observacao, 4000)))"),
            {{QStringLiteral("form"), form}, {QStringLiteral("action"), action},
             {QStringLiteral("observacao"), observacao}});
        return true;
    } catch (...) {
        return false;
    }
}

bool GravaLogAuditoria(const QString& form, const QString& action, const QString& observacao)
{
    try {
        return GravaLogAuditoria(Data_Base(), form, action, observacao);
    } catch (...) {
        return false;
    }
}

} // namespace tulva::frame
