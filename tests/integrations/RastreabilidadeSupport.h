#pragma once

// What the traceability tests share: the other unit of seed "rastreabilidade".

#include "platform/Connection.h"
#include "support/SegundoBanco.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

namespace tulva::test::rastreabilidade {

// The other unit (company 26) in a database of its own, reached through the link UNIDADE_DOIS:
// a foreign server of that name whose tables are foreign tables of a schema of that name.
class OutraUnidade {
public:
    OutraUnidade() : banco_(QStringLiteral("u2"))
    {
        tulva::test::Semeia(*banco_.conectaAdmin(), "rastreabilidade_unidade");
        auto local = tulva::test::TestDatabase::instance().connectAdmin();
        local->execute(QStringLiteral("CREATE SERVER unidade_dois FOREIGN DATA WRAPPER postgres_fdw OPTIONS (host '%1', dbname '%2')")
                           .arg(banco_.host(), banco_.nome()));
        local->execute(QStringLiteral("CREATE USER MAPPING FOR PUBLIC SERVER unidade_dois OPTIONS (user 'postgres', password_required 'false')"));
        local->execute(QStringLiteral("CREATE SCHEMA unidade_dois"));
        local->execute(QStringLiteral(
            "IMPORT FOREIGN SCHEMA tulva_pec LIMIT TO (registro_abate, carcaca_pesagem, qualidade_carcaca, lote_abate, ordem_compra_gado,"
            " propriedade_rural, recebimento_gado, nota_fiscal_produtor, gta, item_recebimento_gado, especie_gado, grupo_especie)"
            " FROM SERVER unidade_dois INTO unidade_dois"));
        local->execute(QStringLiteral("IMPORT FOREIGN SCHEMA tulva_ven LIMIT TO (entidade) FROM SERVER unidade_dois INTO unidade_dois"));
        local->execute(QStringLiteral("IMPORT FOREIGN SCHEMA tulva_fin LIMIT TO (cep, cidade) FROM SERVER unidade_dois INTO unidade_dois"));
        local->execute(QStringLiteral("IMPORT FOREIGN SCHEMA tulva_fis LIMIT TO (empresa) FROM SERVER unidade_dois INTO unidade_dois"));
        local->execute(QStringLiteral("GRANT USAGE ON SCHEMA unidade_dois TO PUBLIC"));
        local->execute(QStringLiteral("GRANT SELECT ON ALL TABLES IN SCHEMA unidade_dois TO PUBLIC"));
    }
    const tulva::test::SegundoBanco& banco() const { return banco_; }

private:
    tulva::test::SegundoBanco banco_;
};

// The one other unit of the program (one for all its files), made at its first use and dropped when the program ends.
inline OutraUnidade& Unidade()
{
    static OutraUnidade unidade;
    return unidade;
}

} // namespace tulva::test::rastreabilidade
