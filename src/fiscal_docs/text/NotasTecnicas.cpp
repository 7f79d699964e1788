// The technical notes' validity dates over the point-of-sale and the host's connections.
#include "fiscal_docs/text/NotasTecnicas.h"

namespace tulva::fiscal_docs::text {

namespace {

QString letra(const QString& rotulo)
{
    const QString r = rotulo.trimmed();
    return r.isEmpty() ? QStringLiteral("P") : r.left(1).toUpper();
}

} // namespace

QDate DataVigenciaNotaTecnicaPDV(platform::Connection& pdv, const QString& nota, const QString& modelo,
                                 const QString& ambiente, const QString& versao, qint64 empresa)
{
    return pdv
        .scalar(QStringLiteral("SELECT tulva_pdv.datavigencianotatecnica(:nota, :empresa, :modelo, :versao, :ambiente)"),
                {{QStringLiteral("nota"), nota},
                 {QStringLiteral("empresa"), empresa},
                 {QStringLiteral("modelo"), modelo.isEmpty() ? QStringLiteral("65") : modelo},
                 {QStringLiteral("versao"), versao},
                 {QStringLiteral("ambiente"), ambiente}})
        .toDate();
}

QDate DataVigenciaNotaTecnicaERP(platform::Connection& banco, const QString& nota, const QString& modelo,
                                 const QString& ambiente, const QString& versao, qint64 empresa)
{
    return banco
        .scalar(QStringLiteral("SELECT tulva_nfe.datavigencianotatecnica(:nota, :versao, :empresa, :modelo, :ambiente)"),
                {{QStringLiteral("nota"), nota},
                 {QStringLiteral("versao"), versao},
                 {QStringLiteral("empresa"), empresa},
                 {QStringLiteral("modelo"), modelo.isEmpty() ? QStringLiteral("55") : modelo},
                 {QStringLiteral("ambiente"), ambiente}})
        .toDate();
}

QDate DataVigenciaNotaTecnicaMDFe(platform::Connection& banco, const QString& nota, const QString& versao,
                                  qint64 idMdfe, const QString& rotuloAmbiente)
{
    const platform::Result r = banco.exec(
        QStringLiteral("SELECT m.codigo_empresa, coalesce(nullif(m.modelo_codigo_documento, ''), '58') "
                       "FROM tulva_fis.mdfe m WHERE m.id_mdfe = :id"),
        {{QStringLiteral("id"), idMdfe}});
    if (r.rowCount() == 0) return QDate(2021, 1, 1);
    return DataVigenciaNotaTecnicaERP(banco, nota, r.value(0, 1).toString(), letra(rotuloAmbiente), versao,
                                      r.value(0, 0).toLongLong());
}

} // namespace tulva::fiscal_docs::text
