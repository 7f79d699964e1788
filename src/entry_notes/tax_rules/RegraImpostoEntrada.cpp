#include "entry_notes/tax_rules/RegraImpostoEntrada.h"

#include "platform/Connection.h"
#include "platform/Error.h"

#include <QHash>

#include <memory>
#include <vector>

namespace tulva::entry_notes::tax_rules {

namespace {

// How a level treats one condition column against the value the caller gives.
enum class Cond {
    Igual,       // the column equals the value
    IgualVazio0, // the column equals the value, an empty column and an empty value read as 0
    Nenhum,      // the column holds 0 or nothing
    Qualquer,    // no condition on the column
};

// One lookup: its table and key, the result columns in the order the callers read them, the
// condition columns (each also the name of its parameter) and the conditions of each level,
// most specific first.
struct Busca {
    const char* tabela;
    const char* chave;
    std::vector<const char*> resultado;
    std::vector<const char*> condicoes;
    std::vector<std::vector<Cond>> niveis;
    // Conditions every level adds, besides the category and the validity window.
    const char* sempre = nullptr;
};

using enum Cond;

const Busca kICMS{
    "tulva_fis.parametro_imp_ent_icms",
    "id_parametro_imp_ent_icms",
    {"id_parametro_imp_ent_icms", "sequencial_categoria_entrada", "uf_origem", "uf_destino",
     "natureza_estabelecimento", "enquadramento_estabelecimento", "data_inicial", "data_final",
     "codigo_natureza_operacao", "codigo_situacao_tributaria", "aliquota", "aliquota_reducao",
     "perc_st_interno", "perc_st_mva", "perc_st_reducao", "aliquota_diferimento", "usuario_criacao",
     "data_criacao", "usuario_alteracao", "data_alteracao", "id_classificacao_fiscal",
     "aliquota_diferencial", "credita_icms", "credita_icms_st", "credita_diferencial_aliquota",
     "formato_icms_st_retido", "aliquota_origem", "aliquota_icms_interno"},
    {"natureza_estabelecimento", "enquadramento_estabelecimento", "id_classificacao_fiscal"},
    {
        {Igual, Igual, Igual},   // 1
        {Igual, Igual, Nenhum},  // 2
        {Igual, Nenhum, Igual},  // 3
        {Nenhum, Igual, Igual},  // 4
        {Igual, Nenhum, Nenhum}, // 5
        {Nenhum, Nenhum, Igual}, // 6
        {Nenhum, Igual, Nenhum}, // 7
        {Nenhum, Nenhum, Nenhum}, // 8
    },
    // The states are no level's choice: a rule is always for exactly these two.
    "uf_origem = :uf_origem AND uf_destino = :uf_destino",
};

const Busca kIPI{
    "tulva_fis.parametro_imp_ent_ipi",
    "id_parametro_imp_ent_ipi",
    {"id_parametro_imp_ent_ipi", "sequencial_categoria_entrada", "id_entidade", "data_inicial", "data_final",
     "codigo_situacao_tributaria", "aliquota", "usuario_criacao", "data_criacao", "usuario_alteracao",
     "data_alteracao", "id_classificacao_fiscal", "credita_ipi", "debita_ipi"},
    {"id_classificacao_fiscal", "id_entidade"},
    {
        {Igual, Igual},     // 1: the classification and the supplier
        {Igual, Qualquer},  // 2: the classification, written for any supplier or none
        {Nenhum, Qualquer}, // 3: no classification
    },
};

const Busca kPISCOFINS{
    "tulva_fis.parametro_imp_ent_piscofins",
    "id_parametro_imp_ent_piscofins",
    {"id_parametro_imp_ent_piscofins", "sequencial_categoria_entrada", "enquadramento_estabelecimento",
     "id_entidade", "data_inicial", "data_final", "codigo_base_credito", "codigo_tipo_credito",
     "codigo_situacao_tributaria", "aliquota_pis", "aliquota_cofins", "credito_presumido", "usuario_criacao",
     "data_criacao", "usuario_alteracao", "data_alteracao", "id_classificacao_fiscal", "credita_pis",
     "credita_cofins"},
    {"id_classificacao_fiscal", "enquadramento_estabelecimento", "id_entidade"},
    {
        {Igual, IgualVazio0, IgualVazio0}, // 1
        {Igual, IgualVazio0, Nenhum},      // 2
        {Igual, Nenhum, Igual},            // 3
        {Igual, Qualquer, Qualquer},       // 4
        {Nenhum, Qualquer, Qualquer},      // 5
    },
};

QString condicao(const char* coluna, Cond c)
{
    const QString col = QString::fromLatin1(coluna);
    switch (c) {
    case Igual: return col + QStringLiteral(" = :") + col;
    case IgualVazio0: return QStringLiteral("coalesce(%1, 0) = coalesce(:%1, 0)").arg(col);
    case Nenhum: return QStringLiteral("coalesce(%1, 0) = 0").arg(col);
    case Qualquer: break;
    }
    return {};
}

// One statement: a sub-select per level with its constant `prioridade`, joined by UNION ALL,
// the first row by level. Within a level the lowest key decides, so that the same rows always
// give the same rule. Every level takes the rule's category and the days it serves: both ends
// inclusive, compared in whole days, an empty end open. The text comes from the tables above
// only; every value is bound.
QString montaSql(const Busca& b)
{
    QStringList colunas;
    for (const char* c : b.resultado) colunas << QString::fromLatin1(c);
    const QString lista = colunas.join(QStringLiteral(", "));
    QStringList niveis;
    for (size_t n = 0; n < b.niveis.size(); ++n) {
        QStringList onde{
            QStringLiteral("sequencial_categoria_entrada = :sequencial_categoria_entrada"),
            QStringLiteral("(data_inicial IS NULL OR :Data_entrada >= date_trunc('day', data_inicial))"),
            QStringLiteral("(data_final IS NULL OR :Data_entrada <= date_trunc('day', data_final))"),
        };
        if (b.sempre) onde << QString::fromLatin1(b.sempre);
        for (size_t c = 0; c < b.condicoes.size(); ++c) {
            const QString texto = condicao(b.condicoes[c], b.niveis[n][c]);
            if (!texto.isEmpty()) onde << texto;
        }
        niveis << QStringLiteral("SELECT %1, %2 AS prioridade FROM %3 WHERE %4")
                      .arg(lista)
                      .arg(n + 1)
                      .arg(QString::fromLatin1(b.tabela), onde.join(QStringLiteral(" AND ")));
    }
    return QStringLiteral("SELECT %1 FROM (%2) regra ORDER BY prioridade, %3 LIMIT 1")
        .arg(lista, niveis.join(QStringLiteral(" UNION ALL ")), QString::fromLatin1(b.chave));
}

// The item mapping asks once per item: each lookup's statement is prepared once per connection
// and kept while that connection lives.
class Preparadas {
public:
    explicit Preparadas(const Busca& busca) : sql_(montaSql(busca)) {}
    const QString& sql() const { return sql_; }

    platform::Statement& para(platform::Connection& banco)
    {
        for (auto it = porConexao_.begin(); it != porConexao_.end();)
            it = it.value()->valid() ? std::next(it) : porConexao_.erase(it);
        auto& s = porConexao_[banco.serial()];
        if (!s) s = banco.prepare(sql_);
        return *s;
    }

private:
    QString sql_;
    QHash<quint64, std::shared_ptr<platform::Statement>> porConexao_;
};

Preparadas& icms()
{
    static Preparadas p(kICMS);
    return p;
}
Preparadas& ipi()
{
    static Preparadas p(kIPI);
    return p;
}
Preparadas& piscofins()
{
    static Preparadas p(kPISCOFINS);
    return p;
}

TRetornaRegra busca(Preparadas& preparadas, platform::Connection& banco, const platform::Params& params)
{
    const platform::Result r = preparadas.para(banco).exec(params);
    if (r.rowCount() == 0) return {};
    QStringList colunas;
    QVariantList valores;
    for (int c = 0; c < r.columnCount(); ++c) {
        colunas << r.columnName(c);
        valores << (r.isNull(0, c) ? QVariant() : r.value(0, c));
    }
    return {std::move(colunas), std::move(valores)};
}

} // namespace

QVariant TRetornaRegra::valor(const QString& coluna) const
{
    const auto i = colunas_.indexOf(coluna.toLower());
    if (i < 0) throw platform::Error(QStringLiteral("Coluna %1 não existe na regra de imposto.").arg(coluna));
    return valores_.at(i);
}

bool ImpostoEntradaAutomaticoAtivo(platform::Connection& banco)
{
    const platform::Result r = banco.exec(QStringLiteral(
        "SELECT CASE WHEN inicio_imposto_entrada_auto IS NOT NULL THEN 1 ELSE 0 END AS imposto_entrada_automatico "
        "FROM tulva.config_tulva LIMIT 1"));
    return r.rowCount() > 0 && r.value(0, 0).toInt() == 1;
}

QVariant InicioImpostoEntradaAutomatico(platform::Connection& banco)
{
    const platform::Result r = banco.exec(QStringLiteral("SELECT inicio_imposto_entrada_auto FROM tulva.config_tulva LIMIT 1"));
    return r.rowCount() == 0 || r.isNull(0, 0) ? QVariant() : r.value(0, 0);
}

TRetornaRegra BuscaRegraICMSEntrada(qint64 categoria, const QString& ufOrigem, const QString& ufDestino,
                                    qint64 naturezaEstabelecimento, qint64 enquadramentoEstabelecimento,
                                    qint64 classificacaoFiscal, const QDate& dataEntrada, platform::Connection& banco)
{
    return busca(icms(), banco,
                 {{QStringLiteral("sequencial_categoria_entrada"), categoria},
                  {QStringLiteral("uf_origem"), ufOrigem},
                  {QStringLiteral("uf_destino"), ufDestino},
                  {QStringLiteral("natureza_estabelecimento"), naturezaEstabelecimento},
                  {QStringLiteral("enquadramento_estabelecimento"), enquadramentoEstabelecimento},
                  {QStringLiteral("id_classificacao_fiscal"), classificacaoFiscal},
                  {QStringLiteral("Data_entrada"), dataEntrada}});
}

TRetornaRegra BuscaRegraIPIEntrada(qint64 categoria, qint64 classificacaoFiscal, qint64 entidade,
                                   const QDate& dataEntrada, platform::Connection& banco)
{
    return busca(ipi(), banco,
                 {{QStringLiteral("sequencial_categoria_entrada"), categoria},
                  {QStringLiteral("id_classificacao_fiscal"), classificacaoFiscal},
                  {QStringLiteral("id_entidade"), entidade},
                  {QStringLiteral("Data_entrada"), dataEntrada}});
}

TRetornaRegra BuscaRegraPISCOFINSEntrada(qint64 categoria, qint64 classificacaoFiscal,
                                         qint64 enquadramentoEstabelecimento, qint64 entidade,
                                         const QDate& dataEntrada, platform::Connection& banco)
{
    return busca(piscofins(), banco,
                 {{QStringLiteral("sequencial_categoria_entrada"), categoria},
                  {QStringLiteral("id_classificacao_fiscal"), classificacaoFiscal},
                  {QStringLiteral("enquadramento_estabelecimento"), enquadramentoEstabelecimento},
                  {QStringLiteral("id_entidade"), entidade},
                  {QStringLiteral("Data_entrada"), dataEntrada}});
}

QString SqlRegraICMSEntrada() { return icms().sql(); }
QString SqlRegraIPIEntrada() { return ipi().sql(); }
QString SqlRegraPISCOFINSEntrada() { return piscofins().sql(); }

} // namespace tulva::entry_notes::tax_rules
