// The ledger account a commitment code names for a company.
#include "frame/ContaContabil.h"

using namespace Qt::StringLiterals;

namespace tulva::frame {

// Looks up one ledger account in a single query and copies its row into a ContaContabil, with a
// second query just for the description of a lone cost object. The default-constructed struct
// doubles as the not-found answer, so a caller tests encontrada before reading the rest. The
// company's own account sorts ahead of that of a company it is a branch of, and a tie goes to the
// lowest codigo_conta_contabil.
ContaContabil VerificaContaContabil(platform::Connection& banco, const QVariant& codigoEmpenho,
                                    const QVariant& codigoEmpresa)
{
    ContaContabil c;
    // A null or blank code leaves before the database is asked.
    if (codigoEmpenho.isNull() || codigoEmpenho.toString().trimmed().isEmpty()) return c;
    // Program 4050: the account whose CONTA is the commitment's code, of the company or of a
    // company it is a branch of.
    const platform::Result r = banco.exec(uR"(
        SELECT cc.codigo_conta_contabil, cc.conta, coalesce(cc.possui_centro_custo, 0) AS possui_centro_custo,
               (SELECT count(*) FROM tulva_fis.conta_contabil_objeto_custo o
                 WHERE o.codigo_conta_contabil = cc.codigo_conta_contabil) AS possui_objeto_custo,
               (SELECT CASE WHEN count(*) = 1 THEN max(o.codigo_objeto_custo) END
                  FROM tulva_fis.conta_contabil_objeto_custo o
                 WHERE o.codigo_conta_contabil = cc.codigo_conta_contabil) AS codigo_objeto_custo
          FROM tulva_ger.empenho e
          JOIN tulva_fis.conta_contabil cc ON cc.conta = e.codigo_empenho::text
         WHERE e.codigo_empenho = :empenho
           AND (cc.codigo_empresa = :empresa
                OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM tulva_fis.filial f
                                          WHERE f.codigo_empresa_filial = :empresa))
         ORDER BY (cc.codigo_empresa = :empresa) DESC, cc.codigo_conta_contabil
         LIMIT 1)"_s,
                                          {{u"empenho"_s, codigoEmpenho}, {u"empresa"_s, codigoEmpresa}});
    if (r.rowCount() == 0) return c;
    c.encontrada = true;
    c.codigoContaContabil = r.value(0, u"codigo_conta_contabil"_s);
    c.conta = r.value(0, u"conta"_s).toString();
    c.possuiCentroCusto = r.value(0, u"possui_centro_custo"_s).toInt();
    c.possuiObjetoCusto = r.value(0, u"possui_objeto_custo"_s).toInt();
    c.codigoObjetoCusto = r.value(0, u"codigo_objeto_custo"_s);
    // The CASE gives a code for exactly one linked object. With three linked, possuiObjetoCusto is
    // 3 and this stays null, as with none, so the count is what tells the two cases apart.
    if (!c.codigoObjetoCusto.isNull())
        c.descricaoObjetoCusto = banco.scalar(u"SELECT descricao FROM tulva_ger.objeto_custo WHERE codigo_objeto_custo = :o"_s,
                                              {{u"o"_s, c.codigoObjetoCusto}})
                                     .toString();
    return c;
}

} // namespace tulva::frame
