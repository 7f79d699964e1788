// The values and tax bases of a manual-note item, its ICMS relief and DIFAL, and the note's totals from its items.
#include "manual_notes/CalculoItemNotaAvulsa.h"

#include "frame/Texto.h"

#include <charconv>
#include <cmath>
#include <string>

namespace tulva::manual_notes {

namespace {

// The case is ignored but spaces are not: "kg" and "Kg" weigh, "KG " does not. The item formulas
// and the note's totals both ask here, so they agree on which items go by weight.
bool EmQuilos(const QString& unidade) { return unidade.toUpper() == u"KG"; }

// Reads a Null as 0 without storing anything, so the item's field stays Null for whoever writes it
// back.
double Valor(const std::optional<double>& v) { return v.value_or(0.0); }

// The discount pair over a gross value: the percentage from the value, or the value from the
// percentage, by the field changed last; both 0 before either was changed. A value over a gross
// value of 0 has no percentage: 0.
void ParDesconto(ItemNotaAvulsa& item, const QString& campoDesconto, double bruto)
{
    // These zeros are what an empty campoDesconto leaves: both fields are written at the end in
    // every case, so a discount already in the item is cleared unless campoDesconto names one of
    // them.
    double percentual = 0, valor = 0;
    if (campoDesconto == u"VALOR") {
        // A value of 30 over a gross value of 200 gives 15 %; in the other branch 15 % of 200
        // gives back 30. The field changed last is kept as typed and only its partner is computed,
        // so rounding never alters what the user entered.
        percentual = item.descontoValor > 0 && bruto != 0 ? item.descontoValor * 100 / bruto : 0;
        valor = item.descontoValor;
    } else if (campoDesconto == u"PERC") {
        valor = item.descontoPercentual > 0 ? item.descontoPercentual * bruto / 100 : 0;
        percentual = item.descontoPercentual;
    }
    item.descontoPercentual = percentual;
    item.descontoValor = valor;
}

// The DIFAL base of a final consumer with the rates inside the price; a combined rate of 100 %
// has none.
void BaseDifalConsumidor(ItemNotaAvulsa& item, const EntidadeIcms& entidade)
{
    if (entidade.indicador != 1 || entidade.consumidorFinal != 1) return;
    // The two Nulls become 0 in the item itself, not just for this sum, and the dereferences below
    // depend on it.
    if (!item.percentualCombatePobreza) item.percentualCombatePobreza = 0.0;
    if (!item.aliqIcmsInternaUfDestino) item.aliqIcmsInternaUfDestino = 0.0;
    const double divisor = 1 - (*item.aliqIcmsInternaUfDestino + *item.percentualCombatePobreza) / 100;
    // Takes the ICMS out of the full base and puts the destination's rates inside the price. With
    // a base of 1000, ICMS of 120 and rates of 18 % and 2 %, the divisor is 0.8 and the base 880 /
    // 0.8 = 1100. The caller must have put the full base in baseCalculoIcmsUfDestino and computed
    // valorIcmsNfe first.
    item.baseCalculoIcmsUfDestino = divisor != 0 ? (Valor(item.baseCalculoIcmsUfDestino) - item.valorIcmsNfe) / divisor : 0.0;
}

} // namespace

double Truncar(double valor)
{
    const double inteiro = std::trunc(valor);
    const double f = valor - inteiro;
    // The fraction is now counted in cents, so 0.0001 is a ten-thousandth of a cent. It lifts a
    // value that binary storage left just under a digit: for 12.345 the sum is about 34.5001,
    // which gives 34 cents and a next digit of 5. Without it that digit could read 4 and the cent
    // would be lost.
    const double a = f * 100 + 0.0001;
    const double centavos = std::trunc(a);
    const double digito = std::trunc((a - centavos) * 10);
    double resultado = inteiro + centavos / 100;
    if (digito >= 5) resultado += 0.01;
    return resultado;
}

// nearbyint follows the current rounding mode, ties to even by default: 0.125 gives 12.5 and then
// 0.12, while 0.375 gives 37.5 and then 0.38.
double RedondaValores(unsigned casas, double valor)
{
    // Divides by 100 whatever the places: it is only ever called with 2.
    return std::nearbyint(valor * std::pow(10.0, double(casas))) / 100;
}

double ArredondaMoeda(double valor, int casas)
{
    // An infinity or NaN has no digits to round, and a negative number of places has no meaning
    // below, so both return the value untouched.
    if (!std::isfinite(valor) || casas < 0) return valor;
    char texto[400];
    // Without a precision argument to_chars writes the shortest decimal that reads back as the
    // same double. So 2.675 is handled as "2.675", although its binary value lies slightly below
    // that.
    const auto r = std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::fixed);
    if (r.ec != std::errc()) return valor;
    std::string s(texto, r.ptr);
    // The sign is set aside so that the digits round by magnitude, which is what sends halves away
    // from zero for negative values too.
    const bool negativo = !s.empty() && s.front() == '-';
    if (negativo) s.erase(0, 1);
    const auto ponto = s.find('.');
    const std::string inteiros = ponto == std::string::npos ? s : s.substr(0, ponto);
    const std::string fracao = ponto == std::string::npos ? std::string() : s.substr(ponto + 1);
    if (fracao.size() <= size_t(casas)) return valor;
    std::string digitos = inteiros + fracao.substr(0, size_t(casas));
    // The first dropped digit is enough to decide, since halves go up. The carry runs over the
    // nines: 9.996 with 2 places keeps "999", the 6 turns it into "000", and the leading 1 makes
    // "1000", read as 10.00 once the point is back.
    if (fracao[size_t(casas)] >= '5') {
        int i = int(digitos.size()) - 1;
        while (i >= 0 && digitos[size_t(i)] == '9') digitos[size_t(i--)] = '0';
        if (i < 0) digitos.insert(digitos.begin(), '1');
        else ++digitos[size_t(i)];
    }
    if (casas > 0) digitos.insert(digitos.size() - size_t(casas), ".");
    const double resultado = std::strtod(digitos.c_str(), nullptr);
    // A negative value that rounds to nothing comes back as plain 0 and not as -0.
    return negativo && resultado != 0 ? -resultado : resultado;
}

double RoundTo2(double valor) { return frame::ArredondaDecimais(2, valor); }

void CalculaIss(ItemNotaAvulsa& item, const EstadoItemNotaAvulsa& estado)
{
    // For any other value of the flag the item's ISS base and value keep what they had; they are
    // not cleared.
    if (estado.nota_servico_eletronica != 1) return;
    item.baseCalculoIss = item.valorTotal;
    item.valorIss = item.iss > 0 ? item.iss / 100 * item.valorTotal : 0;
}

void DeduzBasesPisCofins(ItemNotaAvulsa& item, const EstadoItemNotaAvulsa& e)
{
    // The exception switches all four flags at once. A group that has it never falls back to the
    // company for a single flag, even when its own is 0.
    const bool grupo = e.v_grupo_icms_possui_excecao_base_pis_cofins == 1;
    const int icmsPis = grupo ? e.v_grupo_icms_deduz_icms_base_pis : e.v_empresa_deduz_icms_pis;
    const int icmsCofins = grupo ? e.v_grupo_icms_deduz_icms_base_cofins : e.v_empresa_deduz_icms_cofins;
    const int fcpPis = grupo ? e.v_grupo_icms_deduz_fecp_base_pis : e.v_empresa_deduz_fecp_base_pis;
    const int fcpCofins = grupo ? e.v_grupo_icms_deduz_fecp_base_cofins : e.v_empresa_deduz_fecp_base_cofins;
    const double deducaoPis = (icmsPis == 1 ? item.valorIcmsNfe : 0) + (fcpPis == 1 ? item.valorCombatePobreza : 0);
    const double deducaoCofins = (icmsCofins == 1 ? item.valorIcmsNfe : 0) + (fcpCofins == 1 ? item.valorCombatePobreza : 0);
    // The bases are reduced in place, so the caller must provide full ones: a second call on the
    // same bases would deduct again. With a base of 1000, ICMS of 180 and a poverty fund of 20,
    // both flags on, the base becomes 800 and the value is taken from that.
    if (deducaoPis > 0) {
        item.baseCalculoPis -= deducaoPis;
        item.valorPisNfe = item.baseCalculoPis * item.aliquotaPercentualPis / 100;
    }
    if (deducaoCofins > 0) {
        item.baseCalculoCofins -= deducaoCofins;
        item.valorCofinsNfe = item.baseCalculoCofins * item.aliquotaPercentualCofins / 100;
    }
}

void Valor_Total(ItemNotaAvulsa& item, EstadoItemNotaAvulsa& estado, const NotaDoItem& nota)
{
    double T = nota.totalProdutos;
    // Gross value: weighed items by weight, truncated to cents; agribusiness always by quantity.
    if (nota.ramoAtividade != u"AGRI" && EmQuilos(item.codigoUnidadeMedida))
        item.valorTotal = Truncar(item.peso * item.valorUnitario);
    else
        item.valorTotal = item.quantidade * item.valorUnitario;
    // G is held apart because valorTotal may be replaced by the net value further down, while the
    // later formulas still need the gross one.
    const double G = item.valorTotal;
    ParDesconto(item, estado.campoDesconto, G);
    const double D = item.descontoValor;
    const double N = G - D;
    T = T + N - G;
    // With no products total yet and no discount the item stands for the whole note and takes all
    // the expenses.
    if (T == 0) T = G;
    estado.valorTotalProdutosNota = T;
    // The note's expenses shared by the item's part of the products total.
    const double S = N != 0 && T != 0 ? N * 100 / T : 0;
    const double E = nota.despesasAcessorias * S / 100;
    // With a rate of 0 the IPI amount already in the item is kept. Otherwise, in the example
    // above, a 10 % rate applies to 200 + 10 - 20 = 190 and gives 19, so F is 209.
    const double I = item.ipi != 0 ? item.ipi / 100 * (G + E - D) : item.ipiValor;
    if (nota.notaPdv.isValid() && !nota.notaPdv.isNull() && nota.notaPdv.toString() == u"0") item.valorTotal = N;
    const double F = N + E + I;
    const double R = item.reducaoBaseIcms;
    // A complementary note skips this block and keeps the IPI, PIS and COFINS values it brought.
    if (estado.v_nota_complementar == 0) {
        item.baseCalculoIpi = G + E - D;
        item.ipiValor = I;
        estado.v_base_cheia = F;
        item.baseCalculoIcms = F - RedondaValores(2, F * R / 100);
        // This value is replaced by the rounded one further down, but BaseDifalConsumidor reads it
        // in between, unrounded and before any deferral. Moving the DIFAL step after the final
        // ICMS would change its base.
        item.valorIcmsNfe = item.baseCalculoIcms * item.icms / 100;
        item.baseCalculoPis = N;
        item.valorPisNfe = N * item.aliquotaPercentualPis / 100;
        item.baseCalculoCofins = N;
        item.valorCofinsNfe = N * item.aliquotaPercentualCofins / 100;
        // An unchanged item keeps its DIFAL base, so reopening it does not overwrite a stored
        // figure. After a change the full base F is put in first, and BaseDifalConsumidor refines
        // it only for a contributor that is a final consumer.
        if ((Valor(item.baseCalculoIcmsUfDestino) > 0 || Valor(item.aliqIcmsInternaUfDestino) > 0) && estado.quantidadesMudaram()) {
            item.baseCalculoIcmsUfDestino = estado.v_base_cheia;
            BaseDifalConsumidor(item, nota.entidade);
        }
        if (item.icmsDiferido > 0) item.valorIcmsNfe = (1 - item.icmsDiferido / 100) * item.valorIcmsNfe;
    }
    const double reduzida = F - RedondaValores(2, F * R / 100);
    // Without a rate there is no ICMS value, but the base is still stored. In the other branch a
    // complementary note without a positive gross value keeps its own ICMS base and value.
    if (item.icms == 0) {
        item.valorIcmsNfe = 0;
        item.baseCalculoIcms = ArredondaMoeda(reduzida, nota.casasMoeda);
        estado.v_base_cheia = F;
    } else if (estado.v_nota_complementar == 0 || G > 0) {
        // In the IVA layout the rate is inside the price: the base leaves it out.
        const double U = nota.ivaVisivel ? ArredondaMoeda(reduzida * item.icms / 100, nota.casasMoeda) : 0;
        item.baseCalculoIcms = ArredondaMoeda(reduzida - U, nota.casasMoeda);
        // The value comes from the reduced base before U is taken out. In the IVA layout a reduced
        // base of 110 at 10 % gives a value of 11 and a stored base of 99.
        item.valorIcmsNfe = ArredondaMoeda(reduzida * item.icms / 100, nota.casasMoeda);
        // A deferral of 30 % leaves 70 % of the value: 100 becomes 70. This result is not rounded
        // again.
        if (item.icmsDiferido > 0) item.valorIcmsNfe = (1 - item.icmsDiferido / 100) * item.valorIcmsNfe;
        estado.v_base_cheia = F;
    }
    // Must come after the ICMS is final, deferral included, because that value is what leaves the
    // PIS and COFINS bases.
    DeduzBasesPisCofins(item, estado);
    item.despesasAcessorias = E;
}

std::optional<QString> Valor_Unitario(ItemNotaAvulsa& item, EstadoItemNotaAvulsa& estado, const NotaDoItem& nota)
{
    // Leaves before anything is written, so not even the discount pair or the ISS changes.
    if (nota.transferenciaIcms) return std::nullopt;
    const double V = item.valorTotal;
    ParDesconto(item, estado.campoDesconto, V);
    const double D = item.descontoValor;
    // Without a products total the item's own total stands in, which gives it the whole of the
    // expenses.
    if (estado.valorTotalProdutosNota == 0) estado.valorTotalProdutosNota = V;
    const double T = estado.valorTotalProdutosNota;
    const double S = V != 0 && T != 0 ? V * 100 / T : 0;
    const double E = nota.despesasAcessorias * S / 100;
    // Undoes the total: a V of 180 with a discount of 20 and expenses of 10 gives 190, or 19 a
    // unit for a quantity of 10. When the weight or quantity is 0 the unit value stays as it was.
    const double liquido = V + D - E;
    if (nota.ramoAtividade != u"AGRI" && EmQuilos(item.codigoUnidadeMedida)) {
        if (item.peso != 0) item.valorUnitario = Truncar(liquido / item.peso);
    } else if (item.quantidade != 0) {
        item.valorUnitario = liquido / item.quantidade;
    }
    if (item.ipi != 0) item.ipiValor = liquido * item.ipi / 100;
    item.despesasAcessorias = E;
    CalculaIss(item, estado);
    if (Valor(item.baseCalculoIcmsUfDestino) > 0 && estado.quantidadesMudaram()) {
        // The full base is not computed here; it is the one Valor_Total last left in the state.
        // The DIFAL is recomputed only for an item that already had a destination rate and value.
        item.baseCalculoIcmsUfDestino = estado.v_base_cheia;
        if (Valor(item.aliqIcmsInternaUfDestino) > 0 && item.valorIcmsInterUfDestino > 0) return CalculaDifalItem(item, nota);
    }
    return std::nullopt;
}

std::optional<QString> CalculaDifalItem(ItemNotaAvulsa& item, const NotaDoItem& nota)
{
    std::optional<QString> aviso;
    QString forma = nota.formaDifalGrupo;
    // A missing or non-positive share means the destination takes everything, and the 100 is
    // stored in the item. This also makes the dereferences of the share below valid.
    if (Valor(item.percentualIcmsInterPart) <= 0) item.percentualIcmsInterPart = 100.0;
    const auto semDifal = [&item] {
        item.valorIcmsInterUfRem = 0;
        item.valorIcmsInterUfDestino = 0;
        item.valorCombatePobreza = 0;
        item.formaCalculoDifal = QStringLiteral("N");
    };
    // Without an internal rate or an ICMS rate there is nothing to compare, so the values are
    // cleared. The base is left as it is, since semDifal does not touch it.
    if (!(Valor(item.aliqIcmsInternaUfDestino) > 0 && item.icms > 0 && *item.percentualIcmsInterPart > 0)) {
        semDifal();
        return aviso;
    }
    if (Valor(item.percentualCombatePobreza) <= 0) item.percentualCombatePobreza = 0.0;
    item.aliquotaIcmsInter = item.icms;
    const auto& ent = nota.entidade;
    bool simples = false, dupla = false;
    // A non-contributor gets the single base whatever the group's form says. The group's "U" or
    // "D" counts only for a contributor that is a final consumer; anyone else falls to the zeros
    // below, with neither calculation run.
    if (ent.naoContribuinteIcms == 1) {
        simples = true;
    } else if (ent.indicador == 1 && ent.consumidorFinal == 1 && (forma == u"U" || forma == u"D")) {
        simples = forma == u"U";
        dupla = forma == u"D";
    } else {
        item.baseCalculoIcmsUfDestino = 0.0;
        item.valorIcmsInterUfDestino = 0;
        item.valorIcmsInterUfRem = 0;
        item.valorCombatePobreza = 0;
        // The text appears only when the group's form is empty or "N". With "U" or "D" the zeros
        // are set without a message.
        if (forma.isEmpty() || forma == u"N")
            aviso = QStringLiteral("Não é possível realizar esta operação porque o Grupo de ICMS está configurado para não "
                                   "calcular DIFAL para cliente Consumidor Final Contribuinte de ICMS!");
        forma = QStringLiteral("N");
    }
    const double interna = *item.aliqIcmsInternaUfDestino;
    const double fcp = *item.percentualCombatePobreza;
    const double reducaoDestino = Valor(item.aliqIntReducaoDestDifal);
    if (simples) {
        forma = QStringLiteral("U");
        double base = item.baseCalculoIcms;
        if (reducaoDestino > 0) base = frame::ArredondaDecimais(2, base - base * reducaoDestino / 100);
        item.baseCalculoIcmsUfDestino = base;
        const double partilha = *item.percentualIcmsInterPart;
        // Single base: 18 % of 1000 is 180, less ICMS of 120 leaves 60. With a share of 60 % the
        // destination gets 36 and the origin 24. The poverty fund is charged on the same base on
        // top, not taken out of the difference.
        const double dif = RoundTo2(interna / 100 * base) - item.valorIcmsNfe;
        item.valorIcmsInterUfDestino = RoundTo2(partilha / 100 * dif);
        item.valorIcmsInterUfRem = RoundTo2((100 - partilha) / 100 * dif);
        item.valorCombatePobreza = fcp <= 0 ? 0 : RoundTo2(base * fcp / 100);
    } else if (dupla) {
        const auto Round = [](double v) { return RedondaValores(2, v); };
        if (Valor(item.percentualIcmsInterPart) == 0) item.percentualIcmsInterPart = 100.0;
        // Double base with a total of 1000, ICMS of 12 % (120), internal rate 18 % and fund 2 %: p
        // is 880, k is 0.2 and the new base is 880 / 0.8 = 1100. Then q is 220 - 120 = 100, the
        // fund is 20 of the total, and the destination gets 80. Each step is rounded before the
        // next uses it, so merging them can move a cent.
        double p = Round(item.valorTotal - item.valorIcmsNfe);
        if (reducaoDestino > 0) {
            p = Round(p - reducaoDestino * p / 100);
            item.baseCalculoIcmsUfDestino = p;
        }
        double k = (interna + fcp) / 100;
        // When only the fund brings the sum to 100 % or more, the divisor goes by the internal
        // rate alone: 98 % and 2 % give k = 0.98. The fund itself is still charged below.
        if (k >= 1 && interna < 100) k = interna / 100;
        if (k >= 1) {
            // The rates take the whole price: there is no base to share.
            item.baseCalculoIcmsUfDestino = 0.0;
            semDifal();
            return aviso;
        }
        p = Round(p / (1 - k));
        item.baseCalculoIcmsUfDestino = p;
        const double q = Round(p * k) - Round(item.aliquotaIcmsInter * item.valorTotal / 100);
        item.valorCombatePobreza = fcp <= 0 ? 0 : Round(item.valorTotal * fcp / 100);
        item.valorIcmsInterUfDestino = Round(*item.percentualIcmsInterPart * (q - item.valorCombatePobreza) / 100);
        // The origin takes what remains instead of its own percentage, so fund, destination and
        // origin add up to q.
        item.valorIcmsInterUfRem = Round(q - item.valorCombatePobreza - item.valorIcmsInterUfDestino);
    }
    // No destination value means form "N", even when a calculation ran; an internal rate equal to
    // the ICMS rate, without reductions, ends here.
    if (item.valorIcmsInterUfDestino == 0) forma = QStringLiteral("N");
    item.formaCalculoDifal = forma;
    return aviso;
}

bool HabilitaAbaDifal(const QString& codigoNaturezaOperacao)
{
    // Only the first character counts, so an empty code or one with a leading space hides the tab.
    return codigoNaturezaOperacao.startsWith(u'6') || codigoNaturezaOperacao.startsWith(u'7');
}

double ValorBaseDesoneracao(const NotaDesoneracao& nota, const ItemNotaAvulsa& item)
{
    if (!nota.encontrada) return 0;
    if (nota.complementar) return item.valorTotal;
    if (nota.pontoVenda && !nota.cupom && item.descontoValor == 0) return item.valorTotal;
    // The gross value is not rounded here, unlike the weighed total in Valor_Total: 1.234 kg at
    // 10.99 gives 13.56166 and not 13.56.
    return EmQuilos(item.codigoUnidadeMedida) ? item.peso * item.valorUnitario : item.quantidade * item.valorUnitario;
}

void CalculaDesoneracaoBeneficio(ItemNotaAvulsa& item, const EstadoItemNotaAvulsa& e, double B, bool empresaPossuiBeneficio)
{
    const double a = item.aliquotaDesoneracao;
    const double r = item.reducaoBaseIcms;
    // Reason and adjustment code go only together with a positive relief. One that is already 0
    // leaves them untouched, so codes set without a value survive.
    const auto limpa = [&item] {
        if (item.valorDesoneracao > 0) {
            item.valorDesoneracao = 0;
            item.motivoDesoneracaoIcms.reset();
            item.codAjusteIcmsDesonerado.clear();
        }
    };
    const auto define = [&item, &e](double valor) {
        item.valorDesoneracao = valor;
        if (valor > 0) {
            item.motivoDesoneracaoIcms = 9;
            item.codAjusteIcmsDesonerado = e.V_CodigoAjusteIcmsDesonerado;
        }
    };
    // An item without a positive total is left exactly as it is; an earlier relief is not cleared.
    if (item.valorTotal <= 0) return;
    const bool beneficio = e.V_exige_beneficio_fiscal_icms == 1 && a > 0 && empresaPossuiBeneficio;
    if (!beneficio) {
        limpa();
        return;
    }
    if (e.V_PossuiResolucaoSefaz_33 != 1) return;
    // A rate of 100 % waives the whole price: the formulas have no divisor, so no relief.
    if (a >= 100) {
        limpa();
        return;
    }
    // B is taken as the price without the tax, so it is first raised to the price with it: 800 at
    // 20 % becomes 1000, and the relief is 200.
    const double porDentro = B / (1 - a / 100) * (a / 100);
    if (e.V_CodigoTipoTributacao == 1) {
        if (e.V_Diferimento == 0 && e.V_CodigoTipoReducao > 0) {
            // Only the reduced part of the rate is relieved. With B 800, a rate of 20 % and a
            // reduction of 50 %, 800 × 0.9 / 0.8 - 800 = 100, half of the full relief of 200. A
            // reduction of 0 would give no relief, hence the clearing.
            if (r > 0) define(B * (1 - a / 100 * (1 - r / 100)) / (1 - a / 100) - B);
            else limpa();
        } else if (e.V_Diferimento == 1) {
            define(porDentro);
        } else {
            limpa();
        }
        return;
    }
    define(porDentro);
}

RegraDesoneracao EscolheDesoneracao(const ClienteDesoneracao& c, const QDate& dataSaida, const QString& operacao,
                                    int possuiResolucaoSefaz33)
{
    // The last day of validity still counts. An invalid date on either side rules SUFRAMA out, but
    // the public body or the missing resolution can still lead to the direct rule.
    const bool suframa = !c.suframa.trimmed().isEmpty() && c.validadeSuframa.isValid() && dataSaida.isValid()
                         && dataSaida <= c.validadeSuframa && operacao != u"B";
    return suframa || c.orgaoPublico == 1 || possuiResolucaoSefaz33 == 0 ? RegraDesoneracao::Direta : RegraDesoneracao::Beneficio;
}

void DesoneracaoDireta(ItemNotaAvulsa& item, bool valorRegularEmUso, bool valorComplementoEmUso)
{
    // A regular field in use with a total of 0 or less does not end the choice: the complement
    // field is tried next. If neither applies, the earlier relief stays.
    if (valorRegularEmUso && item.valorTotal > 0)
        item.valorDesoneracao = RedondaValores(2, item.aliquotaDesoneracao * item.valorTotal / 100);
    else if (valorComplementoEmUso)
        item.valorDesoneracao = RedondaValores(2, item.aliquotaDesoneracao * item.baseCalculoIcms / 100);
}

TotaisNota Calcula_Valores(const std::vector<ItemNotaAvulsa>& itens, const EntradaTotaisNota& nota)
{
    // The discounts start from the note's own sum, and those of the items are added to it.
    double produtos = 0, descontos = nota.descontosNota, peso = 0, quantidade = 0;
    double inss = 0, irrf = 0, iss = 0, ipi = 0, icmsSt = 0;
    for (const auto& i : itens) {
        const bool kg = EmQuilos(i.codigoUnidadeMedida);
        const double bruto = kg ? i.peso * i.valorUnitario : i.quantidade * i.valorUnitario;
        // On a complementary note entered by totals the stored total counts. Otherwise the product
        // is computed again from weight or quantity, so a stored net total does not lower the sum
        // and the discount is not taken twice.
        if (nota.v_lancar_item_valor_total == 1 && nota.v_nota_complementar == 1) produtos += i.valorTotal;
        else produtos += kg ? Truncar(bruto) : frame::ArredondaDecimais(2, bruto);
        // The weight counts for a percentage discount whatever the unit.
        if (i.descontoValor > 0) descontos += i.descontoValor;
        else if (i.descontoPercentual > 0) descontos += i.descontoPercentual * Truncar(i.peso * i.valorUnitario) / 100;
        peso += i.peso;
        quantidade += i.quantidade;
        if (i.inss > 0) inss += i.inss / 100 * i.valorTotal;
        if (i.irrf > 0) irrf += i.irrf / 100 * i.valorTotal;
        if (i.iss > 0) iss += i.iss / 100 * i.valorTotal;
        // An item without an IPI rate contributes its stored amount; with one, the rate applies to
        // the gross value before discount and expenses.
        ipi += i.ipi <= 0 ? i.ipiValor : i.ipi / 100 * bruto;
        icmsSt += i.valorIcmsSt;
    }
    TotaisNota t;
    // The note's own total stays when the items give nothing, so a note without items is not
    // emptied.
    t.totalProdutos = produtos <= 0 ? nota.totalProdutos : produtos;
    t.valorIpi = ipi >= 0 ? ipi : nota.valorIpi;
    // With products of 1000, IPI 50, INSS 110, discounts 100 and ISS 50, an IRRF of 15 gives 725 +
    // 50 = 775; an IRRF of exactly 10 is ignored and gives 790.
    const double deducaoIss = nota.incideIss == 1 ? iss : 0;
    // An IRRF of 10 or less is not withheld.
    double total = irrf > 10 ? t.totalProdutos + ipi - irrf - inss - descontos - deducaoIss
                             : t.valorIpi + t.totalProdutos - inss - descontos - deducaoIss;
    if (icmsSt > 0) total += icmsSt;
    if (nota.despesasAcessorias > 0) total += nota.despesasAcessorias;
    // Deductions larger than the note leave 0, never a negative total.
    t.valorTotal = total < 0 ? 0 : total;
    if (descontos > 0) t.descontoValor = descontos;
    t.pesoBruto = t.pesoLiquido = peso;
    t.quantidadeVolumes = quantidade;
    t.valorIcmsSt = icmsSt;
    return t;
}

} // namespace tulva::manual_notes
