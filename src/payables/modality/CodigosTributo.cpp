// The codes looked up on the modality window's tax and account sub-pages, as data.
#include "payables/modality/CodigosTributo.h"

#include "platform/Connection.h"
#include "platform/Sql.h"

using namespace Qt::StringLiterals;

namespace tulva::payables::modality {

using G = GuardaF3;

const std::array<MembroCodigoPagamento, 6> kCodigosPagamento = {{
    {Pagina::Hsbc, "DBEdit11", "SpeedButton9", G::Sempre, true},
    {Pagina::Itau, "dbtCodigoPagamentoItau", "psqCodigoPagamentoItau", G::BotaoHabilitadoVisivel, false},
    {Pagina::Bradesco240, "dbtCodigoPagamentoBradesco", "psqCodigoPagamentoBradesco", G::BotaoHabilitadoVisivel, false},
    {Pagina::Banrisul, "edtBanrisulTributoCodPagamento", "btnBanrisulTributoCodPagamento", G::BotaoHabilitadoVisivel, false},
    {Pagina::Sofisa, "edtSofisaTributoCodPagamento", "btnSofisaTributoCodPagamento", G::BotaoHabilitadoVisivel, false},
    {Pagina::Sicoob, "Edt_CodigoPagamentoSicoob", "SpBCodigoPagamentoSicoob", G::BotaoHabilitadoVisivel, false},
}};

const MembroCodigoPagamento* CodigoPagamentoDe(Pagina pagina)
{
    for (const MembroCodigoPagamento& m : kCodigosPagamento)
        if (m.pagina == pagina) return &m;
    return nullptr;
}

const QString kSqlParametrosInss =
    u"SELECT /*PRG #6018 */ CODIGO AS \"Código\", SUBSTR(DESCRICAO, 1, 250) AS \"Descrição\" "
    u"FROM TULVA_RH.PARAMETRO_PAGAMENTO_INSS WHERE DESCRICAO LIKE :WordSearch"_s;

const QString kCodigoPagamentoNaoLocalizado = u"Atenção! \rCódigo de Pagamento não localizado!"_s;

std::optional<ParametroInss> LeParametroInss(platform::Connection& banco, qint64 codigo)
{
    // The code compared as text, so the register's code may be kept as a number or as digits.
    const platform::Result r = banco.exec(
        u"SELECT ID_PARAMETRO_PAGAMENTO_INSS, SUBSTR(DESCRICAO, 1, 250) FROM TULVA_RH.PARAMETRO_PAGAMENTO_INSS "
        u"WHERE CAST(CODIGO AS text) = CAST(:CODIGO_PARAMETRO_PAG_INSS AS text)"_s,
        {{u"CODIGO_PARAMETRO_PAG_INSS"_s, codigo}});
    if (r.rowCount() == 0) return std::nullopt;
    return ParametroInss{r.value(0, 0), r.isNull(0, 1) ? QString() : r.value(0, 1).toString()};
}

bool ConsultaCodigoPagamento(const QVariant& codigo)
{
    return !Vazio(codigo) && static_cast<qint64>(codigo.toDouble()) != 0;
}

DecisaoCodigoPagamento SaiCodigoPagamento(bool hsbc, const std::optional<ParametroInss>& parametro)
{
    DecisaoCodigoPagamento d;
    d.consulta = true;
    if (parametro) {
        d.escritas = {{u"ID_PARAMETRO_PAGAMENTO_INSS"_s, parametro->id}, {u"DESCRICAO_PARAMETRO_PAG_INSS"_s, parametro->descricao}};
        return d;
    }
    // An unknown code keeps no other code's reference, or the file would carry it.
    if (!hsbc) d.erro = kCodigoPagamentoNaoLocalizado;
    d.escritas = {{u"ID_PARAMETRO_PAGAMENTO_INSS"_s, QVariant()}, {u"DESCRICAO_PARAMETRO_PAG_INSS"_s, QVariant()}};
    return d;
}

// The descriptions are those of the social-security authority's GPS payment code table; a code
// whose text is not at hand is listed with an empty description.
const std::array<CodigoGps, 76> kCodigosGps = {{
    {1007, "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP", '7'},
    {1104, "Contribuinte Individual - Recolhimento Trimestral - NIT/PIS/PASEP", '7'},
    {1120, "Contribuinte Individual - Recolhimento Mensal - Com dedução de 45% (Lei nº 9.876/1999) - NIT/PIS/PASEP", '7'},
    {1147, "Contribuinte Individual - Recolhimento Trimestral - Com dedução de 45% (Lei nº 9.876/1999) - NIT/PIS/PASEP", '7'},
    {1201, "", '1'},
    {1406, "", '7'},
    {1457, "", '7'},
    {1503, "", '7'},
    {1554, "", '7'},
    {1600, "", '7'},
    {1651, "", '7'},
    {1708, "", '7'},
    {2003, "", '3'},
    {2011, "", '3'},
    {2020, "", '3'},
    {2100, "Empresas em Geral CNPJ", '3'},
    {2119, "", '3'},
    {2208, "Empresas em Geral CEI", '6'},
    {2216, "", '6'},
    {2305, "", '3'},
    {2321, "", '6'},
    {2402, "", '3'},
    {2429, "", '6'},
    {2437, "", '3'},
    {2445, "", '3'},
    {2500, "", '3'},
    {2607, "", '3'},
    {2615, "", '3'},
    {2631, "Contribuição retida sobre a NF/Fatura da Empresa Prestadora de Serviço CNPJ", '3'},
    {2640, "", '3'},
    {2658, "", '6'},
    {2682, "", '6'},
    {2704, "", '6'},
    {2712, "", '6'},
    {2801, "", '6'},
    {2810, "", '6'},
    {2909, "", '3'},
    {2917, "", '3'},
    {3000, "", '3'},
    {3107, "", '6'},
    {3204, "", '1'},
    {4006, "Pagamento de Débito DEBCAD (Preenchimento exclusivo pelo INSS)", '1'},
    {4103, "", '3'},
    {4200, "Pagamento de Débito Administrativo Número do Título de Cobrança (Preenchimento exclusivo pelo INSS)", '9'},
    {4308, "", '9'},
    {4316, "", '3'},
    {5037, "", '3'},
    {5045, "", '3'},
    {5053, "", '3'},
    {5061, "", '3'},
    {5088, "", '3'},
    {5096, "", '3'},
    {5100, "", '3'},
    {5118, "", '3'},
    {5126, "", '3'},
    {5134, "", '3'},
    {6009, "Pagamento de Dívida Ativa Débito - Referência (Preenchimento exclusivo pelo INSS)", '2'},
    {6106, "", '2'},
    {6203, "", '2'},
    {6300, "", '2'},
    {6408, "", '3'},
    {6432, "", '6'},
    {6440, "", '1'},
    {6459, "", '8'},
    {6467, "", '7'},
    {8001, "", '2'},
    {8109, "", '2'},
    {8133, "", '2'},
    {8141, "", '2'},
    {8150, "", '2'},
    {8168, "", '2'},
    {8176, "", '2'},
    {8206, "", '2'},
    {8257, "", '2'},
    {9008, "Devolução de Benefício NB (Preenchimento exclusivo pelo INSS)", '8'},
    {9016, "", '8'},
}};

const QString kSqlCodigosGps =
    u"SELECT /*PRG #6018 */ g.codigo AS \"Código\", g.descricao AS \"Descrição\", g.tipo AS \"Tipo documento\" "
    u"FROM unnest(CAST(:codigos AS integer[]), CAST(:descricoes AS text[]), CAST(:tipos AS text[])) "
    u"AS g (codigo, descricao, tipo) ORDER BY g.tipo, g.codigo"_s;

platform::Params ParametrosCodigosGps()
{
    QVariantList codigos, descricoes, tipos;
    for (const CodigoGps& c : kCodigosGps) {
        codigos << c.codigo;
        descricoes << QString::fromUtf8(c.descricao);
        tipos << QString(QChar::fromLatin1(c.tipo));
    }
    platform::Params p;
    p.bind(u"codigos"_s, platform::arrayLiteral(codigos));
    p.bind(u"descricoes"_s, platform::arrayLiteral(descricoes));
    p.bind(u"tipos"_s, platform::arrayLiteral(tipos));
    return p;
}

const std::array<FilialCitibank, 11> kFiliaisCitibank = {{
    {"001", "SÃO PAULO"}, {"003", "RIO DE JANEIRO"}, {"004", "CAMPINAS"}, {"006", "RECIFE"},
    {"007", "SALVADOR"}, {"008", "BRASILIA"}, {"009", "BELO HORIZONTE"}, {"010", "CURITUBA"},
    {"011", "PORTO ALEGRE"}, {"016", "RIBEIRÃO PRETO"}, {"021", "CAMPO GRANDE"},
}};

const QString kSqlFiliaisCitibank =
    u"SELECT /*PRG #6018 */ f.codigo AS \"Código\", f.filial AS \"Filial\" "
    u"FROM unnest(CAST(:codigos AS text[]), CAST(:filiais AS text[])) WITH ORDINALITY AS f (codigo, filial, ordem) "
    u"ORDER BY f.ordem"_s;

const QString kSqlFilialCitibank =
    u"SELECT /*PRG #6018 */ * FROM ("_s + kSqlFiliaisCitibank + u") AS l WHERE l.\"Código\" = CAST(:codigo_filial AS text)"_s;

platform::Params ParametrosFiliaisCitibank()
{
    QVariantList codigos, filiais;
    for (const FilialCitibank& f : kFiliaisCitibank) {
        codigos << QString::fromLatin1(f.codigo);
        filiais << QString::fromUtf8(f.cidade);
    }
    platform::Params p;
    p.bind(u"codigos"_s, platform::arrayLiteral(codigos));
    p.bind(u"filiais"_s, platform::arrayLiteral(filiais));
    return p;
}

} // namespace tulva::payables::modality
