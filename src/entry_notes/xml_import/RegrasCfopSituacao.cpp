// The CFOP rule, its candidate statement's switches, the direction check, the reduction check and
// the rate cells' editability of an import item row.
#include "entry_notes/xml_import/RegrasCfopSituacao.h"

#include "platform/Numbers.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::xml_import {

namespace {

// A CFOP's first digit as the number it holds ("5102", "5102.0"); nullopt for no number.
std::optional<int> primeiroDigito(const QString& cfop)
{
    const std::optional<double> n = platform::parseNumber(cfop);
    if (!n || *n <= 0) return std::nullopt;
    const QString texto = QString::number(static_cast<qint64>(*n));
    return texto.front().digitValue();
}

const char* const kFinal[] = {
    " está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização Dentro do Estado! Por favor, verifique!",
    " está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização Fora do Estado! Por favor, verifique!",
    " está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização em Exportação! Por favor, verifique!",
};

} // namespace

const char* const kCandidatosCFOP = R"(
SELECT n.codigo_natureza_operacao, n.nome
  FROM tulva_mat.natureza_operacao n
 WHERE n.operacao = 'E'
   AND (CAST(:digito AS integer) IS NULL OR left(trim(to_char(n.codigo_natureza_operacao, 'FM999999')), 1) = CAST(:digito AS integer)::text)
   AND (CAST(:digito AS integer) IS NOT NULL OR CAST(:tipo_natureza AS varchar) IS NULL OR n.tipo_natureza = CAST(:tipo_natureza AS varchar))
   AND (CAST(:codigo AS numeric) IS NULL OR n.codigo_natureza_operacao = CAST(:codigo AS numeric))
 ORDER BY n.codigo_natureza_operacao)";

std::optional<int> digitoRegraCFOP(bool cte, const QString& cfopDe)
{
    if (cte) return std::nullopt;
    const std::optional<int> d = primeiroDigito(cfopDe);
    if (d && *d >= 5 && *d <= 7) return *d - 4;
    return std::nullopt;
}

SwitchesCFOP switchesCFOP(bool cte, const QString& cfopDe, const QString& ufFornecedor, const QString& ufEmpresa, bool excecaoCategoria)
{
    return switchesCFOP(Geracao::V3, cte, cfopDe, ufFornecedor, ufEmpresa, excecaoCategoria);
}

SwitchesCFOP switchesCFOP(Geracao geracao, bool cte, const QString& cfopDe, const QString& ufFornecedor, const QString& ufEmpresa,
                          bool excecaoCategoria)
{
    using R = RegrasItensGeracao::RegraCfop;
    const RegrasItensGeracao& r = perfil(geracao).itens;
    SwitchesCFOP s;
    if (r.regraCfop != R::Nenhuma) s.digito = digitoRegraCFOP(r.regraCfop == R::SoNFe && cte, cfopDe);
    if (!s.digito && !(r.excecaoCategoria && excecaoCategoria))
        s.tipoNatureza = !ufFornecedor.isEmpty() && ufFornecedor == ufEmpresa ? u"DE"_s : u"FE"_s;
    return s;
}

QString validaCFOPOperacao(const QString& nNF, bool cte, const QString& cfopDe, const QString& cfopPara, const QString& uf,
                           const QString& ufDestinatario, bool excecaoCategoria)
{
    return validaCFOPOperacao(Geracao::V3, nNF, cte, cfopDe, cfopPara, uf, ufDestinatario, excecaoCategoria);
}

QString validaCFOPOperacao(Geracao geracao, const QString& nNF, bool cte, const QString& cfopDe, const QString& cfopPara,
                           const QString& uf, const QString& ufDestinatario, bool excecaoCategoria)
{
    using D = RegrasItensGeracao::Direcao;
    const RegrasItensGeracao& r = perfil(geracao).itens;
    int exigido = 0; // 1, 2 or 3; 0: any
    if (r.direcao == D::Nenhuma) return {};
    if (!cte || r.direcao == D::PeloCfopDe) {
        if (const std::optional<int> d = digitoRegraCFOP(false, cfopDe)) exigido = *d;
    } else if (!excecaoCategoria) {
        exigido = uf == ufDestinatario ? 1 : 2;
    }
    if (exigido == 0 || primeiroDigito(cfopPara) == exigido) return {};
    const QString texto = u"O CFOP informado "_s + cfopPara + QString::fromUtf8(kFinal[exigido - 1]);
    return r.direcaoComDocumento ? nNF + u" - "_s + texto : texto;
}

QString situacaoRecusada(Geracao geracao, const QString& nNF, const QString& texto)
{
    return perfil(geracao).itens.situacaoComDocumento ? nNF + u" - "_s + texto : texto;
}

QString validaReducaoIcms(const QString& icmsPara)
{
    if (icmsPara.isEmpty()) return u"Para informar uma % Redução é necessário informar o ICMS. Por Favor, Verifique!"_s;
    if (icmsPara != u"020"_s && icmsPara != u"070"_s)
        return u"Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!"_s;
    return {};
}

bool aliquotaEditavel(Geracao geracao, ColunaAliquota coluna, bool cte, const QString& tipoTributacao, bool permiteAlterarAliqPISCOFINS)
{
    const RegrasItensGeracao& r = perfil(geracao).itens;
    if (!r.aliquotaPorSituacao) return true;
    return aliquotaEditavel(coluna, cte, tipoTributacao, permiteAlterarAliqPISCOFINS && r.aliquotaPisCofinsPadrao);
}

bool aliquotaEditavel(ColunaAliquota coluna, bool cte, const QString& tipoTributacao, bool permiteAlterarAliqPISCOFINS)
{
    if (coluna == ColunaAliquota::PisCofins && permiteAlterarAliqPISCOFINS) return true;
    return cte && tipoTributacao.trimmed() == u"1"_s;
}

} // namespace tulva::entry_notes::xml_import
