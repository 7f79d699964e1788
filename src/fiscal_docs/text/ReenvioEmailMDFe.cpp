// The MDF-e e-mail re-send: the manifests' addresses in one read, then each manifest's requests.
#include "fiscal_docs/text/ReenvioEmailMDFe.h"

#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/text/ReenvioEmail.h"
#include "platform/Abort.h"
#include "platform/Messages.h"

#include <QScopeGuard>

namespace tulva::fiscal_docs::text {

void gerenciaReenvioEmailsMDFe(console::ClienteEdoc& cliente, platform::Connection& banco, const QList<qint64>& manifestos)
{
    QVariantList ids;
    for (qint64 id : manifestos) ids.append(id);
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT m.chave_acesso, m.numero_mdfe::text,
               (SELECT string_agg(DISTINCT e.email, ',' ORDER BY e.email)
                  FROM tulva_ven.entidade_email e
                 WHERE e.tipo_mail = 'FA' AND trim(e.email) <> ''
                   AND e.id_entidade IN (SELECT c.id_entidade_dest
                                           FROM tulva_fis.mdfe_documento d
                                           JOIN tulva_fis.cte c ON c.id_cte = d.id_cte
                                          WHERE d.id_mdfe = m.id_mdfe
                                         UNION
                                         SELECT nf.id_entidade_dest
                                           FROM tulva_fis.mdfe_documento d
                                           JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = d.id_nota_fiscal
                                          WHERE d.id_mdfe = m.id_mdfe
                                         UNION
                                         SELECT d.destinatario_id_entidade
                                           FROM tulva_fis.mdfe_documento d
                                          WHERE d.id_mdfe = m.id_mdfe
                                            AND coalesce(d.id_cte, 0) = 0 AND coalesce(d.id_nota_fiscal, 0) = 0
                                         UNION
                                         SELECT m.id_entidade_emit))
          FROM tulva_fis.mdfe m
          JOIN unnest(CAST(:manifestos AS numeric[])) WITH ORDINALITY s(id, ordem) ON s.id = m.id_mdfe
         ORDER BY s.ordem)"),
                                          {{QStringLiteral("manifestos"), platform::arrayLiteral(ids)}});
    for (int i = 0; i < r.rowCount(); ++i) {
        PedidoEmail p;
        p.chaveOuHandle = r.value(i, 0).toString();
        p.numero = r.value(i, 1).toString();
        const QString lista = r.value(i, 2).toString();
        EnviaEmailDocumento(cliente, FamiliaEmail::MDFe, p, lista.isEmpty() ? QStringList{} : lista.split(QLatin1Char(',')), {});
    }
}

void reenviarEmailMDFe(console::TF_eDoc& janela, platform::Connection& banco, const QList<ManifestoSelecionado>& selecao)
{
    QList<QPair<QString, QString>> documentos;
    QList<qint64> ids;
    for (const ManifestoSelecionado& m : selecao) {
        documentos.append({m.numero, m.situacao});
        ids.append(m.id);
    }
    const QString aviso = VerificaSelecaoReenvioEmail(FamiliaEmail::MDFe, documentos);
    if (!aviso.isEmpty()) {
        platform::Messages::advertencia(aviso);
        platform::abortSilently();
    }
    const auto reabilita = qScopeGuard([&janela] { janela.habilitarBotoes(true, false); });
    if (!platform::Messages::confirmacao(PerguntaReenvioEmail(FamiliaEmail::MDFe))) return;
    janela.cliente().limpaLog();
    janela.habilitarBotoes(false, false);
    gerenciaReenvioEmailsMDFe(janela.cliente(), banco, ids);
}

} // namespace tulva::fiscal_docs::text
