#include "frame/LogAuditoria.h"

#include "frame/Rotinas.h"
#include "frame/Sessao.h"
#include "platform/AnotherConnection.h"

namespace tulva::frame {

bool GravaLogAuditoria(platform::Connection& banco, const QString& form, const QString& action,
                       const QString& observacao)
{
    try {
        // The two reads run on the caller's connection, under a savepoint when it has a
        // transaction open, so that even their failure leaves the caller's work as it was.
        const bool aninhada = banco.inTransaction();
        bool registra = false;
        if (aninhada) banco.execute(QStringLiteral("SAVEPOINT tulva_auditoria"));
        try {
            const QVariant ativa = LeConfig(banco, QStringLiteral("ativa_log_auditoria"));
            registra = !ativa.isNull() && ativa.toDouble() == 0
                       && !banco.scalar(QStringLiteral("SELECT tulva.usuario_dono_esquema()")).toBool();
            if (aninhada) banco.execute(QStringLiteral("RELEASE SAVEPOINT tulva_auditoria"));
        } catch (...) {
            if (aninhada) {
                banco.execute(QStringLiteral("ROLLBACK TO SAVEPOINT tulva_auditoria"));
                banco.execute(QStringLiteral("RELEASE SAVEPOINT tulva_auditoria"));
            }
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
