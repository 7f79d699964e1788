// The CT-e documents of key 16, the documents dialog's rules and one CT-e's model merge.
#include "fiscal_docs/models/DocumentosCTe.h"

#include "fiscal_docs/models/MotorDocumento.h"
#include "fiscal_docs/models/ParametrosModelo.h"
#include "frame/Rotinas.h"
#include "platform/Error.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace tulva::fiscal_docs::models {

using namespace Qt::StringLiterals;

namespace {

// The document list: four selects over the CT-e of key 16. A model is offered only from a
// folder of a group the user belongs to (the user compared as a name); a subcontractor is the
// company's own fleet when its entity code is a carrier whose CPF/CNPJ is a company's CGC.
const char* const kSqlDocumentos = R"(
WITH sel AS (SELECT c.* FROM tulva_fis.cte c WHERE c.id_cte IN (SELECT numero FROM tulva.clausula_in WHERE chave = 16)),
visivel AS (SELECT m.* FROM tulva.modelo_documento m
              JOIN tulva.grupo_documento_pasta p ON p.id_grupo_documento_pasta = m.id_grupo_documento_pasta
             WHERE EXISTS (SELECT 1 FROM tulva.grupo_documento_usuario u
                            WHERE u.id_grupo_documento = p.id_grupo_documento AND upper(trim(u.usuario)) = :usuario)),
frota AS (SELECT oe.codigo_entidade FROM tulva_ven.entidade oe
            JOIN tulva_ven.transportadora t ON t.id_entidade = oe.id_entidade
            JOIN tulva_fis.empresa emp ON emp.cgc = oe.cpf_cnpj),
viagem AS (SELECT s.id_cte, v.id_cte_viagem, coalesce(v.subcontratacao, 0) AS subcontratacao
             FROM sel s
             JOIN tulva_fis.cte_viagem_pedido p ON (p.id_cte_viagem_pedido = s.id_cte_viagem_pedido OR p.id_cte = s.id_cte)
             JOIN tulva_fis.cte_viagem v ON v.id_cte_viagem = p.id_cte_viagem)
SELECT m.id_modelo_documento, 'CO' AS tipo, m.nome_arquivo AS arquivo_modelo,
       m.tipo AS tipo_documento, s.id_cte, s.situacao, s.forma_emissao, s.numero_documento
  FROM sel s
  JOIN tulva_ven.parametros pa ON pa.codigo_empresa = s.codigo_empresa
  JOIN visivel m ON m.id_modelo_documento = pa.id_modelo_documento_contrato
 WHERE EXISTS (SELECT 1 FROM viagem v WHERE v.id_cte = s.id_cte AND v.subcontratacao = 1)
   AND s.tipo_cte IN (0, 3)
   AND (s.subcontratado_id_entidade IS NULL OR s.subcontratado_id_entidade NOT IN (SELECT codigo_entidade FROM frota WHERE codigo_entidade IS NOT NULL))
UNION ALL
SELECT m.id_modelo_documento, 'DE', m.nome_arquivo,
       m.tipo, s.id_cte, s.situacao, s.forma_emissao, s.numero_documento
  FROM sel s
  JOIN tulva_ven.documentos_transportadora d ON d.codigo_empresa = s.codigo_empresa
   AND d.id_entidade = CASE s.tomador_papel WHEN 0 THEN s.id_entidade_rem WHEN 1 THEN s.id_entidade_exped
                                            WHEN 2 THEN s.id_entidade_receb WHEN 3 THEN s.id_entidade_dest
                                            WHEN 4 THEN s.id_entidade_toma END
  JOIN visivel m ON m.id_modelo_documento = d.id_modelo_documento
 WHERE NOT EXISTS (SELECT 1 FROM tulva_fis.cte r WHERE r.id_cte_substituido = s.id_cte)
   AND s.tipo_cte IN (0, 3)
UNION ALL
SELECT 0, 'CA', '', NULL, s.id_cte, s.situacao, s.forma_emissao, s.numero_documento
  FROM sel s
 WHERE EXISTS (SELECT 1 FROM tulva_fis.cte_carta_frete cf WHERE cf.id_cte = s.id_cte)
   AND s.tipo_cte IN (0, 3)
   AND (s.subcontratado_id_entidade IS NULL OR s.subcontratado_id_entidade NOT IN (SELECT codigo_entidade FROM frota WHERE codigo_entidade IS NOT NULL))
UNION ALL
SELECT 0, 'AB', '', NULL, s.id_cte, s.situacao, s.forma_emissao, s.numero_documento
  FROM sel s
 WHERE EXISTS (SELECT 1 FROM viagem v JOIN tulva_fis.cte_viagem_abastecimento a ON a.id_cte_viagem = v.id_cte_viagem
                WHERE v.id_cte = s.id_cte)
 ORDER BY 5, 2)";

} // namespace

// The query reaches a CT-e's trip by two routes, its own order link or an order pointing back at
// it, and tests it with EXISTS so that a CT-e found by both does not double its rows. Null codes
// are filtered out of the fleet list because NOT IN against a list holding a null is never true
// and would drop rows that name a subcontractor. A taker role outside 0 to 4 makes the CASE null,
// which matches no entity and so gives no declaration.
QList<DocumentoCTe> LeDocumentosCTe(platform::Connection& banco)
{
    // The user is trimmed and upper-cased here because the query does the same to the stored name;
    // changing one side alone would hide the models.
    const platform::Result r = banco.exec(QString::fromUtf8(kSqlDocumentos),
                                          {{u"usuario"_s, frame::UsuarioBanco(banco).trimmed().toUpper()}});
    QList<DocumentoCTe> l;
    for (int i = 0; i < r.rowCount(); ++i) {
        DocumentoCTe d;
        // Columns are read by position, so the four selects of the union must keep the same order.
        // Freight letter and fuel rows carry model 0 and a null document type, which becomes an
        // empty string. Within one CT-e the kinds arrive alphabetically: a CT-e with fuel orders
        // and a contract gives "AB", then "CO".
        d.idModelo = r.value(i, 0).toLongLong();
        d.tipo = r.value(i, 1).toString();
        d.arquivoModelo = r.value(i, 2).toString();
        d.tipoDocumento = r.value(i, 3).toString();
        d.idCte = r.value(i, 4).toLongLong();
        d.situacao = r.value(i, 5).toString();
        // A missing emission form counts as 1, Normal, which is the stricter case: such a CT-e has
        // to be authorised before its documents print.
        d.formaEmissao = r.value(i, 6).isNull() ? 1 : r.value(i, 6).toInt();
        d.numeroDocumento = r.value(i, 7).toString();
        l << d;
    }
    return l;
}

// Flags are only ever switched on, so one row of a kind among many CT-e is enough to enable its
// box. An empty list leaves all four off and `alguma()` false.
CaixasDocumentosCTe CaixasDosDocumentos(const QList<DocumentoCTe>& documentos)
{
    CaixasDocumentosCTe c;
    for (const DocumentoCTe& d : documentos) {
        if (d.tipo == u"CO") c.contrato = true;
        else if (d.tipo == u"DE") c.declaracao = true;
        else if (d.tipo == u"CA") c.cartaFrete = true;
        else if (d.tipo == u"AB") c.abastecimento = true;
    }
    return c;
}

// An empty optional means the run may go on. The kind of row and the ticked boxes play no part, so
// a CT-e listed just for its fuel orders can still refuse the run.
std::optional<QString> RecusaSituacaoDocumentosCTe(const QList<DocumentoCTe>& documentos)
{
    // Situation "D" under form 1 refuses, "D" under form 2 passes, and "A" passes under any form.
    // A null situation was read as empty text, so it refuses under form 1 too. As the list is
    // ordered by CT-e, the number named is that of the lowest failing id.
    for (const DocumentoCTe& d : documentos)
        if (d.situacao != u"A" && d.formaEmissao == 1)
            return u"O CT-e "_s + d.numeroDocumento + u" Não esta com situação Autorizada! Por favor Verifique."_s;
    return std::nullopt;
}

// Rows of kind "CA" and "AB" are never returned, whatever the flags, since they have no model to
// merge.
QList<DocumentoCTe> DocumentosDeModelo(const QList<DocumentoCTe>& documentos, bool contrato, bool declaracao)
{
    QList<DocumentoCTe> l;
    for (const DocumentoCTe& d : documentos)
        if ((d.tipo == u"CO" && contrato) || (d.tipo == u"DE" && declaracao)) l << d;
    return l;
}

QString NomeArquivoDocumentoCTe(const QString& arquivoModelo, qint64 idCte)
{
    const QString nome = NomeArquivoModelo(arquivoModelo);
    const int ponto = nome.lastIndexOf(u'.');
    const QString sufixo = u"-"_s + QString::number(idCte);
    // The last dot marks the extension, so "contrato.v2.odt" with 701 becomes
    // "contrato.v2-701.odt". With no dot (-1), or with a leading dot alone (0), there is no stem
    // to split, and the suffix goes at the end: "contrato" gives "contrato-701".
    return ponto > 0 ? nome.left(ponto) + sufixo + nome.mid(ponto) : nome + sufixo;
}

QString MesclaDocumentoCTe(QObject* dono, platform::Database& banco, qint64 idModelo, const QList<ConsultaModelo>& consultas,
                           const QString& arquivo)
{
    OpcoesMotor opcoes;
    opcoes.prefixoConsulta = u"RBspd_"_s;
    opcoes.parametrosDoModelo = false;   // the model reads its CT-e from key 17
    opcoes.detalhesNoMestre = true;
    opcoes.reabreTopo = true;
    opcoes.umDocumento = true;
    // Clears objects a previous run may have left under the same owner before new ones are
    // created. The options must be filled in by now, as the same set goes to the release, creation
    // and merge calls.
    LiberaFontesDados(dono, consultas, opcoes);
    // No database work: a failed query may have aborted the transaction.
    const auto libera = qScopeGuard([&] { LiberaFontesDados(dono, consultas, opcoes); });
    CriaFontesDados(dono, banco, idModelo, consultas, false, opcoes);
    // The result is computed before the guard releases the sources the merge reads from. An empty
    // list yields an empty string through value(0), where indexing would be out of range.
    return MesclaDocumento(dono, consultas, arquivo, QFileInfo(arquivo).absolutePath(), opcoes).value(0);
}

} // namespace tulva::fiscal_docs::models
