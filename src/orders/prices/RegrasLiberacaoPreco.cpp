/*
 * Decides whether a price release may be stored and completes its row, from values the caller has
 * already read. The two authority walks turn the previous and released prices into a percentage
 * and an amount, compare the one that fits the range's kind, and ask the permission function when
 * the ranges do not settle it. PostaLiberacao runs the plain walk between its field checks and its
 * table checks, while PostaLinhaPlanilha uses the grouped walk. Both posting functions change the
 * row map they are given.
 */
#include "orders/prices/RegrasLiberacaoPreco.h"

#include "frame/Texto.h"
#include "platform/Numbers.h"

#include <QLocale>
#include <QMessageBox>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace tulva::orders::prices {

namespace {

bool porValor(const FaixaLiberacao& f) { return f.tipo == u"V"_s; }

// Picks the measure by the range's kind: for 100 released at 90, a "V" range is tested with the
// amount 10.00 and another kind with 10 percent.
bool cobre(const FaixaLiberacao& f, double percentual, double valor)
{
    const double x = porValor(f) ? valor : percentual;
    return f.minimo <= x && x <= f.maximo;
}

QString mensagemRecusa(const FaixaLiberacao& ultima, double liberado, double percentual)
{
    QString texto = u"Usuário não tem permissão de liberação de preço de "_s;
    if (porValor(ultima))
        return texto + platform::formatFloat(u"R$ ##,###,##0.0000"_s, liberado);
    QLocale br(QLocale::Portuguese, QLocale::Brazil);
    // Without group separators and in the shortest form, 12.5 prints as "12,5" and 20 as "20",
    // with no trailing zeros.
    br.setNumberOptions(QLocale::OmitGroupSeparator);
    return texto + br.toString(percentual, 'f', QLocale::FloatingPointShortest) + u"%"_s;
}

DecisaoAutoridade semFaixa(const PermissaoForaFaixa& permitido)
{
    // An empty function counts as no permission; calling it untested would throw
    // std::bad_function_call.
    if (permitido && permitido()) return {Autoridade::ForaPermitido, {}};
    return {Autoridade::Recusado, u"Usuário não tem permissão para liberação de preço."_s};
}

DecisaoAutoridade foraDaUltima(const FaixaLiberacao& ultima, double liberado, double percentual,
                               const PermissaoForaFaixa& permitido)
{
    if (permitido && permitido()) return {Autoridade::ForaPermitido, {}};
    return {Autoridade::Recusado, mensagemRecusa(ultima, liberado, percentual)};
}

// Works on a copy, so the caller's order survives. The sort is stable: of two ranges with the same
// minimum, the one given later stays later, which matters because the last range supplies the
// refusal text or, in the sheet, the decision.
std::vector<FaixaLiberacao> porMinimo(std::vector<FaixaLiberacao> faixas)
{
    std::stable_sort(faixas.begin(), faixas.end(),
                     [](const FaixaLiberacao& a, const FaixaLiberacao& b) { return a.minimo < b.minimo; });
    return faixas;
}

} // namespace

// Divides by the previous price. Both walks come here after testing that it exceeds the released
// price, so for a released price of 0 or more the divisor is above 0. From 30 to 29 the result is
// 3.33.
double PercentualDesconto(double anterior, double liberado)
{
    return frame::ArredondaDecimais(2, (anterior - liberado) / anterior * 100);
}

double ValorDesconto(double anterior, double liberado)
{
    return frame::ArredondaDecimais(2, anterior - liberado);
}

DecisaoAutoridade AutoridadeLiberacao(double anterior, double liberado,
                                      const std::vector<FaixaLiberacao>& faixas,
                                      const PermissaoForaFaixa& permitido)
{
    // An equal or higher released price ends here, before the ranges are looked at; the default
    // decision is SemDesconto.
    if (!(anterior > liberado)) return {};
    if (faixas.empty()) return semFaixa(permitido);
    // The bounds are compared with the rounded discount: 100 released at 89.996 is 10.004 percent,
    // rounds to 10.00 and still fits a range that ends at 10.
    const double d = PercentualDesconto(anterior, liberado), v = ValorDesconto(anterior, liberado);
    const std::vector<FaixaLiberacao> ordem = porMinimo(faixas);
    for (const FaixaLiberacao& f : ordem)
        if (cobre(f, d, v)) return {Autoridade::Dentro, {}};
    return foraDaUltima(ordem.back(), liberado, d, permitido);
}

// Merging closes the gaps between ranges of one kind: percentages 0 to 5 and 10 to 20 become 0 to
// 20, so a discount of 7 percent is covered here though neither range covers it alone.
std::vector<FaixaLiberacao> AgrupaFaixas(const std::vector<FaixaLiberacao>& faixas)
{
    std::map<QString, FaixaLiberacao> grupos;
    for (const FaixaLiberacao& f : faixas) {
        auto [it, novo] = grupos.try_emplace(f.tipo, f);
        if (!novo) {
            it->second.minimo = std::min(it->second.minimo, f.minimo);
            it->second.maximo = std::max(it->second.maximo, f.maximo);
        }
    }
    std::vector<FaixaLiberacao> lista;
    for (const auto& [tipo, f] : grupos) lista.push_back(f);
    // The map delivers the groups sorted by kind, and the stable sort keeps that order between
    // equal minima. When two groups both start at 0, the kind that sorts later is therefore last
    // and decides in the sheet's walk.
    return porMinimo(std::move(lista));
}

DecisaoAutoridade AutoridadeLiberacaoPlanilha(double anterior, double liberado,
                                              const std::vector<FaixaLiberacao>& faixas,
                                              const PermissaoForaFaixa& permitido)
{
    if (!(anterior > liberado)) return {};
    if (faixas.empty()) return semFaixa(permitido);
    const double d = PercentualDesconto(anterior, liberado), v = ValorDesconto(anterior, liberado);
    // Every group is tested, but a covering group only passes on: the last group alone decides.
    const std::vector<FaixaLiberacao> grupos = AgrupaFaixas(faixas);
    // Take a percentage group 0 to 20 and a "V" group 1 to 50. For 1000 released at 900 the 10
    // percent would fit, but "V" is last and the amount 100 exceeds 50, so the permission decides.
    if (cobre(grupos.back(), d, v)) return {Autoridade::Dentro, {}};
    return foraDaUltima(grupos.back(), liberado, d, permitido);
}

// ---------------------------------------------------------------------------------------------

namespace {

bool nuloOuZero(const QVariant& v) { return v.isNull() || !v.isValid() || v.toDouble() == 0; }

frame::Recusa erro(const QString& texto, const QString& campo = {})
{
    return {texto, {}, campo, QMessageBox::Critical, {}};
}

frame::Recusa aviso(const QString& texto)
{
    return {texto, {}, {}, QMessageBox::Warning, {}};
}

bool difere(const PostagemLiberacao& p, const QString& campo)
{
    return p.linha.value(campo) != p.antigo.value(campo);
}

} // namespace

// The first failing step ends the posting. Values written by the steps before it stay in p.linha,
// so a refused row can already carry a new flag or table price.
std::optional<frame::Recusa> PostaLiberacao(PostagemLiberacao& p)
{
    const LeituraPostagemLiberacao& l = p.leitura;
    QVariantMap& r = p.linha;
    if (!nuloOuZero(r.value(u"CODIGO_ENTIDADE_CLIENTE"_s)) && !l.clienteAtivo)
        return erro(u"Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "_s);
    if (!nuloOuZero(r.value(u"CODIGO_ENTIDADE_REPRESENTANTE"_s)) && !l.representanteAtivo)
        return erro(u"Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "_s);
    if (r.value(u"SEQUENCIAL_PRODUTO"_s).isNull())
        return erro(u"Não foi informado o produto. Por favor, verifique!"_s, u"DBEdit2"_s);
    if (r.value(u"PRECO_LIBERADO"_s).isNull())
        return erro(u"Não foi informado o Preço Liberado. Por favor, verifique!"_s, u"DBEdit4"_s);

    // Reset first, so that a 1 left by an earlier acceptance does not survive a posting that is
    // now within authority.
    r[u"LIBERADO_PRECO_FORA_ALCADA"_s] = 0;
    const DecisaoAutoridade a = AutoridadeLiberacao(r.value(u"PRECO_ANTERIOR"_s).toDouble(),
                                                    r.value(u"PRECO_LIBERADO"_s).toDouble(),
                                                    l.faixas, l.permitido);
    if (a.resultado == Autoridade::Recusado) return aviso(a.mensagem);
    if (a.resultado == Autoridade::ForaPermitido) r[u"LIBERADO_PRECO_FORA_ALCADA"_s] = 1;

    if (!l.tabelaExiste)
        return erro(u"Tabela de Preço não existente ou não permitida para a empresa selecionada! "_s);
    // A stored row whose product and table are unchanged keeps the previous price and cost it was
    // saved with. Without a table price found, both stay as posted.
    if ((p.novo || difere(p, u"SEQUENCIAL_PRODUTO"_s) || difere(p, u"SEQUENCIAL_TABELA_PRECO"_s)) && l.precoTabela) {
        r[u"PRECO_ANTERIOR"_s] = l.precoTabela->preco;
        r[u"PRECO_CUSTO_ANTERIOR"_s] = l.precoTabela->custo;
    }
    // For 'UN' the condition is cleared without looking at condicaoAdmissivel, so an inadmissible
    // one cannot refuse such a row.
    if (l.tipoPreco == u"UN"_s)
        r[u"SEQUENCIAL_CONDICAO_PAGAMENTO"_s] = QVariant();
    else if (!l.condicaoAdmissivel)
        return aviso(u"Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"_s);
    // A Null quantity reads as 0 and is refused like an entered 0.
    if (l.variacaoUnidadeVendida == 1 && !(r.value(u"PESO_MINIMO_LIBERACAO"_s).toDouble() > 0))
        return erro(u"A Tabela de Preço informada exige que seja informado a Quantidade Prevista. Por favor verifique."_s);

    r[u"USUARIO"_s] = p.usuario;
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------

DecisaoLinhaPlanilha PostaLinhaPlanilha(QVariantMap& linha, bool condicaoInformada, bool condicaoAdmissivel,
                                        const std::vector<FaixaLiberacao>& faixas, const PermissaoForaFaixa& permitido)
{
    // Starts as Descarta, which is what a blank product code returns.
    DecisaoLinhaPlanilha d;
    if (linha.value(u"codigo_produto"_s).toString().trimmed().isEmpty()) return d;
    // Done ahead of the checks, so the two fields are cleared even when the row is then refused.
    if (linha.value(u"preco_liberado"_s).toDouble() == 0) {
        linha[u"comissao"_s] = 0;
        linha[u"altera_comissao"_s] = 0;
    }
    if (condicaoInformada && !condicaoAdmissivel) {
        d.acao = DecisaoLinhaPlanilha::Recusa;
        d.recusa = aviso(u"Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"_s);
        return d;
    }
    // A released price of 0 takes this walk too: against a previous price of 10 it is a discount
    // of 100 percent and can be refused before the test for nothing to write is reached.
    const DecisaoAutoridade a = AutoridadeLiberacaoPlanilha(linha.value(u"preco_anterior"_s).toDouble(),
                                                            linha.value(u"preco_liberado"_s).toDouble(), faixas, permitido);
    if (a.resultado == Autoridade::Recusado) {
        d.acao = DecisaoLinhaPlanilha::Recusa;
        d.recusa = aviso(a.mensagem);
        return d;
    }
    d.foraAlcada = a.resultado == Autoridade::ForaPermitido ? 1 : 0;
    d.acao = linha.value(u"preco_liberado"_s).toDouble() == 0 ? DecisaoLinhaPlanilha::NadaAGravar
                                                               : DecisaoLinhaPlanilha::Grava;
    return d;
}

ColunaPesoMinimo ColunaPesoMinimoPlanilha(bool rede, int liberarPrecoAcordoQtdeNeg, int variacaoUnidadeVendida)
{
    ColunaPesoMinimo c;
    const bool porAcordo = !rede && liberarPrecoAcordoQtdeNeg == 1;
    c.editavel = porAcordo || variacaoUnidadeVendida != 0;
    // Unit variation wins over the agreement parameter when both apply. A variation other than 0
    // and 1 makes the column writable, but gives it no caption or format of its own.
    if (variacaoUnidadeVendida == 1) {
        c.titulo = u"Qtde Prevista"_s;
        c.formato = u",0"_s;
    } else if (porAcordo) {
        c.titulo = u"Peso Mínimo"_s;
        c.formato = u",0.000"_s;
    }
    return c;
}

// Leaves the table's unit variation out: with "Rede" checked and a variation of 1 this gives
// false, where ColunaPesoMinimoPlanilha gives a writable column.
bool PesoMinimoEditavelPelaRede(bool rede, int liberarPrecoAcordoQtdeNeg)
{
    return !rede && liberarPrecoAcordoQtdeNeg == 1;
}

} // namespace tulva::orders::prices
