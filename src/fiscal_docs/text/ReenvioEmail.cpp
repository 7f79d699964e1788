#include "fiscal_docs/text/ReenvioEmail.h"

#include "fiscal_docs/console/LeiturasEdoc.h"

namespace tulva::fiscal_docs::text {

bool EnviaEmailDocumento(console::ClienteEdoc& cliente, FamiliaEmail familia, const PedidoEmail& base,
                         const QStringList& enderecos, const QString& nome)
{
    cliente.exibirLog(QStringLiteral("Configurando envio de email..."));
    cliente.exibirLog(QStringLiteral("Carregando parâmetros..."));
    if (enderecos.isEmpty()) {
        switch (familia) {
        case FamiliaEmail::NFe:
            cliente.exibirLog(QStringLiteral("Não  existe email cadastrado para destinatário: ") + nome + QStringLiteral(", nota :")
                                  + base.numero,
                              console::kVermelho);
            break;
        case FamiliaEmail::CTe:
            cliente.exibirLog(QStringLiteral("Não existe email cadastrado para destinatário: ") + nome + QStringLiteral(", cte :")
                                  + base.numero,
                              console::kVermelho);
            break;
        case FamiliaEmail::NFSe:
            cliente.exibirLog(QStringLiteral("Não existe email cadastrado para destinatário: ") + nome + QStringLiteral(", nota :")
                                  + base.numero,
                              console::kVermelho);
            break;
        case FamiliaEmail::MDFe: break;
        }
        return true;
    }
    try {
        for (const QString& endereco : enderecos) {
            PedidoEmail p = base;
            p.endereco = endereco;
            cliente.exibirLog(QStringLiteral("Enviando email..."));
            const QString resposta = cliente.post(CaminhoEmail(familia), CamposPedidoEmail(familia, p));
            cliente.exibirLog(QStringLiteral("Recuperando retorno..."));
            cliente.validaException(resposta);
            QString fim;
            switch (familia) {
            case FamiliaEmail::CTe: fim = QStringLiteral("! CTe: ") + base.numero + QStringLiteral(" ! Destinatário :") + nome; break;
            case FamiliaEmail::MDFe: fim = QStringLiteral("! MDFe: ") + base.numero + QStringLiteral(" ! Destinatário :") + endereco; break;
            default: fim = QStringLiteral("! Nota: ") + base.numero + QStringLiteral(" ! Destinatário :") + nome; break;
            }
            cliente.exibirLog(resposta + fim, console::kVerde);
        }
    } catch (const std::exception& e) {
        cliente.exibirLog(QString::fromUtf8(e.what()), console::kVermelho);
        return false;
    }
    return true;
}

void gerenciaReenvioemails(console::ClienteEdoc& cliente, platform::Connection& banco, const QList<qint64>& notas)
{
    QVariantList ids;
    for (qint64 id : notas) ids.append(id);
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT nf.chave_acesso, nf.nome_dest, nf.numero_documento::text,
               (SELECT string_agg(DISTINCT e.email, ',' ORDER BY e.email) FROM tulva_ven.entidade_email e
                 WHERE e.id_entidade = nf.id_entidade_dest AND e.tipo_mail = 'FA')
          FROM tulva_nfe.nota_fiscal nf
          JOIN unnest(CAST(:notas AS numeric[])) WITH ORDINALITY s(id, ordem) ON s.id = nf.id_nota_fiscal
         ORDER BY s.ordem)"),
                                          {{QStringLiteral("notas"), platform::arrayLiteral(ids)}});
    for (int i = 0; i < r.rowCount(); ++i) {
        PedidoEmail p;
        p.chaveOuHandle = r.value(i, 0).toString();
        p.numero = r.value(i, 2).toString();
        const QString lista = r.value(i, 3).toString();
        EnviaEmailDocumento(cliente, FamiliaEmail::NFe, p, lista.isEmpty() ? QStringList{} : lista.split(QLatin1Char(',')),
                            r.value(i, 1).toString());
    }
}

void gerenciaReenvioEmailsCte(console::ClienteEdoc& cliente, platform::Connection& banco, const QList<qint64>& ctes)
{
    QVariantList ids;
    for (qint64 id : ctes) ids.append(id);
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT c.chave_acesso, e.nome, c.numero_documento::text,
               (SELECT string_agg(DISTINCT m.email, ',' ORDER BY m.email) FROM tulva_ven.entidade_email m
                 WHERE m.id_entidade = e.id_entidade AND m.tipo_mail = 'FA')
          FROM tulva_fis.cte c
          JOIN unnest(CAST(:ctes AS numeric[])) WITH ORDINALITY s(id, ordem) ON s.id = c.id_cte
          LEFT JOIN tulva_ven.entidade e ON e.id_entidade = CASE c.tomador_papel
                 WHEN 0 THEN c.id_entidade_rem WHEN 1 THEN c.id_entidade_exped WHEN 2 THEN c.id_entidade_receb
                 WHEN 3 THEN c.id_entidade_dest WHEN 4 THEN c.id_entidade_toma END
         ORDER BY s.ordem)"),
                                          {{QStringLiteral("ctes"), platform::arrayLiteral(ids)}});
    for (int i = 0; i < r.rowCount(); ++i) {
        PedidoEmail p;
        p.chaveOuHandle = r.value(i, 0).toString();
        p.numero = r.value(i, 2).toString();
        const QString lista = r.value(i, 3).toString();
        EnviaEmailDocumento(cliente, FamiliaEmail::CTe, p, lista.isEmpty() ? QStringList{} : lista.split(QLatin1Char(',')),
                            r.value(i, 1).toString());
    }
}

} // namespace tulva::fiscal_docs::text
