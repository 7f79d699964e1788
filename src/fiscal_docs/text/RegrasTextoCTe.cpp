// The CT-e text's state code check and pre-send checks, over row values.
#include "fiscal_docs/text/RegrasTextoCTe.h"

#include <array>

namespace tulva::fiscal_docs::text {

namespace {

// The array size must match the list: with fewer codes than declared, the remaining entries would
// be null pointers.
constexpr std::array<const char*, 28> kUFs = {"SP", "MG", "RJ", "RS", "SC", "PR", "ES", "DF", "MT", "MS",
                                              "GO", "TO", "BA", "SE", "AL", "PB", "PE", "MA", "RN", "CE",
                                              "PI", "PA", "AM", "AP", "FN", "AC", "RR", "RO"};

// An absent name, a null value and a text of blanks all count as empty.
bool Vazio(const QHash<QString, QString>& linha, const char* campo)
{
    return linha.value(QString::fromLatin1(campo)).trimmed().isEmpty();
}

// Only an absent name or a null value counts as missing; an empty text that is not null is
// present. The row's builder must keep that difference.
bool Presente(const QHash<QString, QString>& linha, const char* campo)
{
    return !linha.value(QString::fromLatin1(campo)).isNull();
}

} // namespace

bool UFValida(const QString& uf)
{
    // The text is not trimmed, so "sp" passes but " SP" is refused.
    if (uf.isEmpty()) return true;
    const QString maiuscula = uf.toUpper();
    for (const char* codigo : kUFs)
        if (maiuscula == QLatin1String(codigo)) return true;
    return false;
}

// Findings are collected to the end instead of stopping at the first, so one run shows all that
// has to be corrected.
ChecagemCTe ChecaTagsCTe(const QString& rotulo, const std::vector<VeiculoChecado>& veiculos,
                         const QHash<QString, QString>& principal)
{
    ChecagemCTe r;
    const QString erro = QStringLiteral("ERRO TAG CTe ") + rotulo;
    if (veiculos.empty())
        r.avisoSemVeiculo = QStringLiteral("ERRO CTE: ") + rotulo + QStringLiteral(". É necessário informar um veículo.");
    for (const VeiculoChecado& v : veiculos) {
        // Counts characters, not value: "100000" passes and "1000000" is refused.
        if (v.capacidadeKg.size() > 6)
            r.erros << erro + QStringLiteral(".O campo Capacidade (KG) do Veículo ") + v.placa +
                           QStringLiteral(" ultrapassou 6 caracteres.");
        if (!UFValida(v.uf))
            r.erros << erro + QStringLiteral(".O campo UF Placa do Veículo ") + v.placa + QStringLiteral(" está incorreto.");
        if (!UFValida(v.ufProprietario))
            r.erros << erro + QStringLiteral(".O campo UF do Proprietário do Veículo ") + v.placa +
                           QStringLiteral(" está incorreto.");
    }
    const QString base = QStringLiteral(".O campo Base de Cálculo ICMS deverá ser preenchido.");
    const QString aliquota = QStringLiteral(".O campo Alíquota ICMS deverá ser preenchido.");
    const QString valor = QStringLiteral(".O campo Valor Imposto ICMS deverá ser preenchido.");
    // The three tax groups are tested by presence. The main query fills them from one CST value,
    // so at most one applies to a CT-e.
    if (Presente(principal, "cst_609")) {
        if (Vazio(principal, "vbc_610")) r.erros << erro + base;
        if (Vazio(principal, "picms_611")) r.erros << erro + aliquota;
        if (Vazio(principal, "vicms_612")) r.erros << erro + valor;
    }
    if (Presente(principal, "cst_613")) {
        const QString reducao = principal.value(QStringLiteral("predbc_614")).trimmed();
        // Here a zero written as "0.00" counts as not filled in, while for base, rate and value
        // only a blank does.
        if (reducao.isEmpty() || reducao == QLatin1String("0.00"))
            r.erros << erro + QStringLiteral(".O campo Alíquota Redução ICMS deverá ser preenchido.");
        if (Vazio(principal, "vbc_615")) r.erros << erro + base;
        if (Vazio(principal, "picms_616")) r.erros << erro + aliquota;
        if (Vazio(principal, "vicms_617")) r.erros << erro + valor;
    }
    if (Presente(principal, "cst_619")) {
        if (Vazio(principal, "vbcstret_620")) r.erros << erro + base;
        if (Vazio(principal, "vicmsstret_621")) r.erros << erro + valor;
        if (Vazio(principal, "picmsstret_622")) r.erros << erro + aliquota;
    }
    return r;
}

} // namespace tulva::fiscal_docs::text
