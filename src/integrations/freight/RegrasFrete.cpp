// The freight bill windows' rules as data to data.
#include "integrations/freight/RegrasFrete.h"

#include "frame/Texto.h"
#include "platform/Currency.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Numbers.h"

#include <cmath>
#include <cstdint>

namespace tulva::integrations::freight {

using platform::MessageKind;

// Decides what the freight bill windows may do and works out their amounts, taking plain records
// and returning plain results without touching screen or database. The mode found by ModoDoCTe
// steers the numbering and the series, and the same mode, carried by the list row, steers the
// buttons. Before a save, ProximaChecagem walks the ordered table of ChecagensGravacao and
// MensagemChecagem words the check that was hit. For the titles, PlanejaTitulo chooses the sides
// and ValoresDaGeraNota fills its values from that same plan. TextoObservacaoImpressa builds the
// bill's observation, which LinhasObservacaoImpressa then cuts to the form's lines.
ModoCTe ModoDoCTe(const ParametrosFrete& p)
{
    if (p.utilizaCte != 1) return ModoCTe::SemCTe;
    return p.identificacaoAmbienteCte == 1 ? ModoCTe::CTeProducao : ModoCTe::CTe;
}

EstadoBotoes EstadoDosBotoes(const LinhaRegistro& l)
{
    EstadoBotoes b;
    // Both flags are false without a row, whatever text the status holds, so the buttons built on
    // them need no further test for a row.
    const bool pendente = l.temLinha && l.situacao == QLatin1String("P");
    const bool impresso = l.temLinha && l.situacao == QLatin1String("I");
    const bool altera = !l.semAlteracao;
    b.exclui = pendente && !l.semExclusao;
    b.liberacaoVisivel = l.modo != ModoCTe::SemCTe;
    // The caption follows the release flag alone: a value other than 1 offers to release the
    // issue, and 1 offers to release changes.
    b.legendaLiberacao = l.liberado != 1 ? LegendaLiberaEmissao() : LegendaLiberaAlteracao();
    b.liberacao = b.liberacaoVisivel && l.temLinha && altera;
    b.imprime = pendente;
    // In production mode the function stops here, so the buttons below keep the initial state of
    // EstadoBotoes. In the other modes a printed row with changes allowed gets release, cancel and
    // both manifest buttons, while delete and print stay off.
    if (l.modo == ModoCTe::CTeProducao) return b;
    b.liberar = l.temLinha && !pendente && altera;
    b.cancelar = impresso && altera;
    b.manifesto = impresso;
    b.imprimeManifesto = impresso;
    b.visualiza = l.modo == ModoCTe::SemCTe && l.temLinha;
    return b;
}

EstadoBotoesManifesto EstadoDoManifesto(bool temLinha, const QString& situacao, bool semAlteracao, bool semExclusao)
{
    EstadoBotoesManifesto b;
    // Without a row the buttons keep their initial state; the status is not looked at.
    if (!temLinha) return b;
    const bool gerado = situacao == QLatin1String("G");
    b.altera = gerado;
    b.exclui = gerado && !semExclusao;
    b.imprime = gerado;
    // Release and cancel overlap: a manifest in 'G' can be cancelled but not released, one in 'C'
    // released but not cancelled, and one in another status can have both. Each also needs the
    // right to change.
    b.liberar = !gerado && !semAlteracao;
    b.cancelar = situacao != QLatin1String("C") && !semAlteracao;
    return b;
}

namespace {

// A value rounded at a power of ten, halves to the even neighbour, in integers: `valor` over
// `divisor`.
std::int64_t divideMeioPar(__int128 valor, __int128 divisor)
{
    // The sign is set aside so that halves are judged on the magnitude and negative values mirror
    // positive ones: -25 over 10 gives -2, as 25 gives 2. The divisor must be positive.
    const bool negativo = valor < 0;
    if (negativo) valor = -valor;
    __int128 q = valor / divisor;
    const __int128 r = valor % divisor;
    // Doubling the remainder compares it with one half without fractions. 25 over 10 leaves the
    // even 2 as it is, while 35 over 10 raises the odd 3 to 4.
    if (2 * r > divisor || (2 * r == divisor && (q % 2) != 0)) ++q;
    return static_cast<std::int64_t>(negativo ? -q : q);
}

// Each amount is brought to whole cents before it enters a sum or a percentage, so totals agree
// with the parts as shown in cents.
platform::Currency dinheiro(double v) { return platform::Currency::fromDouble(v).roundedToCents(); }

} // namespace

double ValorDoFrete(double pesoFrete, double valorTonelada, double valorDigitado)
{
    // Written as negations so that a value that is not a number also lands here. Without a weight
    // and a price above zero the typed value is kept as it is.
    if (!(valorTonelada > 0) || !(pesoFrete > 0)) return valorDigitado;
    // Grams times cents: the value in units of 10^-8 real (1000 grams a kilo, 1000 kilos a ton,
    // 100 cents a real), rounded to thousandths and then to cents.
    const __int128 gramas = std::llround(pesoFrete * 1000.0);
    // Both factors are widened to 128 bits before they are multiplied, so the product of two
    // 64-bit values cannot overflow.
    const __int128 centavos = std::llround(valorTonelada * 100.0);
    // For 1500.5 kilos at 85.37 a ton, 1500500 grams times 8537 cents is 12809768500, which rounds
    // to 128098 thousandths and then to 12810 cents: 128.10.
    const std::int64_t milesimos = divideMeioPar(gramas * centavos, 100000);
    // The two roundings are not the same as one: 1.0146 becomes 1.015 and then 1.02, where a
    // single step to cents would give 1.01. Merging them would change stored values.
    return double(divideMeioPar(milesimos, 10)) / 100.0;
}

Totais CalculaTotal(const Composicao& c, bool icmsPagoTomador)
{
    const platform::Currency soma = dinheiro(c.subtotal) + dinheiro(c.secCat) + dinheiro(c.despesas) + dinheiro(c.pedagio)
        + dinheiro(c.outros);
    Totais t;
    t.baseCalculo = soma.toDouble();
    // ICMS enters the total only when the service's taker pays it, and never the base. Parts of
    // 100.00, 5.00 and 10.50 give a base of 115.50; with 13.86 of ICMS the total is 129.36 or
    // stays 115.50.
    t.total = (icmsPagoTomador ? soma + dinheiro(c.icms) : soma).toDouble();
    return t;
}

double ValorIcms(double baseCalculo, double aliquota)
{
    // Only the base is rounded to cents beforehand; the rate is not. A base of 115.50 at 12
    // percent gives 13.86.
    return dinheiro(baseCalculo).percent(platform::Currency::fromDouble(aliquota)).toDouble();
}

QString TextoCFOP(const QVariant& cfop)
{
    const std::optional<double> v = platform::numberOfValue(cfop);
    if (!v) return {};
    const double inteiro = std::trunc(*v);
    // The tolerance absorbs the tiny excess a stored double may carry. 5353 is shown without
    // decimals, 535.3 with one, and a value that is no number as an empty text.
    if (std::fabs(*v - inteiro) < 1e-9) return QString::number(qint64(inteiro));
    return QString::number(*v, 'f', 1);
}

std::optional<double> LeCFOP(const QString& texto)
{
    // A blank box means no code, so it is answered before the text reaches the number conversion.
    if (texto.trimmed().isEmpty()) return std::nullopt;
    return platform::parseDecimal(texto);
}

Numeracao EscolheNumeracao(const ParametrosFrete& p)
{
    // Environment 2 is tested first and doesn't ask whether CT-e is in use; there the company
    // control picks between the company's highest number and the shared one. Environment 1 uses
    // the CT-e number only with CT-e in use, and the remaining cases fall to Primeiro.
    if (p.identificacaoAmbienteCte == 2) return p.controlaCtrcEmpresa == 1 ? Numeracao::MaiorDaEmpresa : Numeracao::MaiorCompartilhado;
    if (p.utilizaCte == 1 && p.identificacaoAmbienteCte == 1) return Numeracao::NumeroCTe;
    return Numeracao::Primeiro;
}

// Production mode numbers by company even when the company control is off.
bool NumeracaoDaEmpresa(const ParametrosFrete& p) { return p.controlaCtrcEmpresa == 1 || ModoDoCTe(p) == ModoCTe::CTeProducao; }

QString SerieNova(const ParametrosFrete& p, const QString& serieCategoria)
{
    // In production the CT-e series from the parameters wins and the category's is ignored;
    // otherwise the category's series is used, with "U" when it is empty.
    if (ModoDoCTe(p) == ModoCTe::CTeProducao) return p.serieCte;
    return serieCategoria.isEmpty() ? QStringLiteral("U") : serieCategoria;
}

std::optional<QString> RecusaNaturezaOperacao(const QVariant& quemPaga, const QString& ufRemetente, const QString& ufDestinatario)
{
    // A lone "-" counts as no state, like a blank text. The sender is tested before the recipient
    // and the payer last, so only the first problem is reported.
    const auto semUf = [](const QString& uf) { return uf.trimmed().isEmpty() || uf.trimmed() == QLatin1String("-"); };
    if (semUf(ufRemetente)) return QStringLiteral("U.F. do Remetente inexistente ou não Informado!");
    if (semUf(ufDestinatario)) return QStringLiteral("U.F. do Destinatário inexistente ou não Informado!");
    const std::optional<double> q = platform::numberOfValue(quemPaga);
    // The payer's code must be a number from 0 to 3; 0 is a valid choice and must not be treated
    // as missing.
    if (!q || *q < 0 || *q > 3) return QStringLiteral("Tipo de Frete(Pago/A Pagar) não Informado!");
    return std::nullopt;
}

// Only the exact text "55" is an NFe; any other model, an empty one included, gets the second
// description.
QString DescricaoModelo(const QString& modelo) { return modelo == QLatin1String("55") ? QStringLiteral("NFe") : QStringLiteral("NF Modelo 1A"); }

std::optional<QString> RecusaModeloNota(const QString& modeloNovo, const QString& modeloGravado, const QString& descricaoGravada)
{
    // An empty stored model means there is nothing to clash with, so any model is accepted; after
    // that only the same model is.
    if (modeloGravado.isEmpty() || modeloGravado == modeloNovo) return std::nullopt;
    return QStringLiteral("Não é possível inserir a nota com a espécie informada, pois já existe(m) nota(s) cadastras com a espécie ")
        + descricaoGravada + QStringLiteral("!") + QChar(u'\r') + QStringLiteral("Somente é possível inserir notas com a mesma espécie.");
}

bool CabeObservacaoPadrao(const QString& observacao) { return observacao.size() <= 92; }

QString AcrescentaLinha(const QString& observacao, const QString& linha)
{
    // The line break is added only between two texts, so the first line doesn't leave an empty one
    // above it.
    return observacao.isEmpty() ? linha : observacao + QChar(u'\n') + linha;
}

QString CondicaoConservacao(const QString& primeiraConservacao, int notaPropria)
{
    if (notaPropria != 1) return {};
    // Blanks around the word are ignored but its case is not: "congelado" gives no sentence. Nor
    // does a note whose own-note flag is not 1.
    const QString c = primeiraConservacao.trimmed();
    if (c == QLatin1String("CONGELADO")) return QStringLiteral("MANTER CONGELADO DE -25C A -15C ");
    if (c == QLatin1String("RESFRIADO")) return QStringLiteral("MANTER RESFRIADO DE 0C A 5C ");
    return {};
}

namespace {

// Null or blank: nothing typed.
bool nulo(const QVariant& v) { return platform::isNull(v) || v.toString().trimmed().isEmpty(); }
// One missing field of the four is enough. A total of 0 counts as given here, because nulo looks
// only for Null or blank.
bool semNotaTransportada(const DadosGravacao& d)
{
    return nulo(d.serieNfTransportada) || nulo(d.emissaoNfTransportada) || nulo(d.totalNfTransportada)
        || nulo(d.modeloNfTransportada);
}

// Shared by two checks of the table below: one for a Null situation, a later one that also catches
// blank text.
const QString kVerificaSituacao = QStringLiteral("É necessário Informar a Situação Tributária do ICMS!");

} // namespace

// Stricter than nulo: zero also counts as empty, which suits codes and amounts. Fields where 0 is
// a real answer, such as who pays the freight, must be tested with nulo instead.
bool Vazio(const QVariant& valor)
{
    if (nulo(valor)) return true;
    const std::optional<double> n = platform::numberOfValue(valor);
    return n && *n == 0;
}

// Each entry pairs a condition that is true when something is wrong with its message, its kind and
// the page and field it concerns. The order is part of the rule, since the first hit decides which
// message is seen: the CT-e checks come before the general ones, so a missing sender gets the CT-e
// wording while CT-e is in use. The general CFOP check still adds something after the CT-e one,
// because it also refuses a zero.
const std::vector<Checagem>& ChecagensGravacao()
{
    using K = MessageKind;
    // The table is built on the first call and kept, so the reference returned stays valid and an
    // index means the same check on every call.
    static const std::vector<Checagem> checagens = {
        {[](const DadosGravacao& d) { return Vazio(d.numero); }, QStringLiteral("É necessário Informar o número CTRC!"), K::Informacao,
         PaginaCTRC, QStringLiteral("NUMERO_CTRC")},
        {[](const DadosGravacao& d) { return nulo(d.dataEmissao); }, QStringLiteral("É necessário Informar a data de Emissão!"),
         K::Informacao, PaginaCTRC, QStringLiteral("DATA_EMISSAO")},
        // The proposed number is not reserved: one saved meanwhile by another workstation (or typed
        // over) is refused rather than stored twice.
        {[](const DadosGravacao& d) { return !d.numeroEmUso.isEmpty(); },
         QStringLiteral("O número deste CTRC já pertence ao %1! Informe outro número."), K::Erro, PaginaCTRC,
         QStringLiteral("NUMERO_CTRC")},
        // With CT-e in use.
        {[](const DadosGravacao& d) { return d.utilizaCte && Vazio(d.cidadeColeta); },
         QStringLiteral("É necessário Informar o Local de Coleta!"), K::Informacao, PaginaDadosAdicionais, QStringLiteral("ID_CIDADE_COLETA")},
        {[](const DadosGravacao& d) { return d.utilizaCte && Vazio(d.totalFatura); },
         QStringLiteral("É necessário Informar o Valor da Fatura!"), K::Informacao, PaginaNotaFiscal, QStringLiteral("TOTAL_FATURA")},
        {[](const DadosGravacao& d) { return d.utilizaCte && Vazio(d.cidadeEntrega); },
         QStringLiteral("É necessário Informar o Local da Entrega!"), K::Informacao, PaginaDadosAdicionais, QStringLiteral("ID_CIDADE_ENTREGA")},
        {[](const DadosGravacao& d) { return d.utilizaCte && Vazio(d.remetente); },
         QStringLiteral("É necessário Informar dados do Remetente!"), K::Informacao, PaginaCTRC, QStringLiteral("ID_ENTIDADE_REMETENTE")},
        {[](const DadosGravacao& d) { return d.utilizaCte && Vazio(d.destinatario); },
         QStringLiteral("É necessário Informar dados do Destinatário!"), K::Informacao, PaginaCTRC,
         QStringLiteral("ID_ENTIDADE_DESTINATARIO")},
        {[](const DadosGravacao& d) { return d.utilizaCte && platform::isNull(d.situacaoTributaria); }, kVerificaSituacao, K::Informacao,
         PaginaCTRC, QStringLiteral("SITUACAO_TRIBUTACAO_ICMS")},
        {[](const DadosGravacao& d) { return d.utilizaCte && d.situacaoComReducao && Vazio(d.aliquotaReducao); },
         QStringLiteral("É necessário informar o campo Alíquota de Redução!"), K::Informacao, PaginaCTRC, QStringLiteral("ALIQUOTA_REDUCAO")},
        {[](const DadosGravacao& d) { return d.utilizaCte && nulo(d.cfop); }, QStringLiteral("É necessário Informar o CFOP."), K::Informacao,
         PaginaCTRC, QStringLiteral("CODIGO_NATUREZA_OPERACAO")},
        {[](const DadosGravacao& d) { return d.utilizaCte && nulo(d.quemPaga); },
         QStringLiteral("É necessário Informar o campo Quem Paga do Frete!"), K::Informacao, PaginaCTRC, QStringLiteral("QUEMPAGA")},
        {[](const DadosGravacao& d) { return d.utilizaCte && Vazio(d.veiculo); },
         QStringLiteral("É necessário Informar o campo Código Veículo!"), K::Informacao, PaginaCTRC, QStringLiteral("CODIGO_VEICULO")},
        {[](const DadosGravacao& d) { return d.utilizaCte && nulo(d.situacaoTributaria); }, kVerificaSituacao, K::Informacao, PaginaCTRC,
         QStringLiteral("SITUACAO_TRIBUTACAO_ICMS")},
        {[](const DadosGravacao& d) { return d.utilizaCte && !d.situacaoTributariaExiste; },
         QStringLiteral("Situação Tributária ICMS inexistente !"), K::Erro, PaginaCTRC, QStringLiteral("SITUACAO_TRIBUTACAO_ICMS")},
        // Every mode.
        {[](const DadosGravacao& d) { return Vazio(d.remetente); }, QStringLiteral("O campo Entidade do Remetente não foi informado!"),
         K::Informacao, PaginaCTRC, QStringLiteral("ID_ENTIDADE_REMETENTE")},
        {[](const DadosGravacao& d) { return Vazio(d.destinatario); }, QStringLiteral("O campo Entidade do Destinatário não foi informado!"),
         K::Informacao, PaginaCTRC, QStringLiteral("ID_ENTIDADE_DESTINATARIO")},
        {[](const DadosGravacao& d) { return Vazio(d.naturezaCarga); }, QStringLiteral("O campo Natureza Carga não foi informado!"),
         K::Informacao, PaginaNotaFiscal, QStringLiteral("ID_NATUREZA_CARGA")},
        {[](const DadosGravacao& d) { return Vazio(d.cidadeColeta); }, QStringLiteral("O campo Local de Coleta não foi informado!"),
         K::Informacao, PaginaDadosAdicionais, QStringLiteral("ID_CIDADE_COLETA")},
        {[](const DadosGravacao& d) { return Vazio(d.cidadeEntrega); }, QStringLiteral("O campo Local de Entrega não foi informado!"),
         K::Informacao, PaginaDadosAdicionais, QStringLiteral("ID_CIDADE_ENTREGA")},
        {[](const DadosGravacao& d) { return Vazio(d.cfop); }, QStringLiteral("O campo CFOP não foi informado!"), K::Informacao, PaginaCTRC,
         QStringLiteral("CODIGO_NATUREZA_OPERACAO")},
        {[](const DadosGravacao& d) { return !d.cfopExiste; }, QStringLiteral("Natureza de Operação inexistente !"), K::Erro, PaginaCTRC,
         QStringLiteral("CODIGO_NATUREZA_OPERACAO")},
        {[](const DadosGravacao& d) { return !Vazio(d.viagem) && !d.viagemConfere; },
         QStringLiteral("Esta viagem não possui a mesma placa e motorista informados no CTRC. Deseja Continuar? "), K::Confirmacao,
         PaginaCTRC, QStringLiteral("ID_VIAGEM_TRANSPORTADORA")},
        {[](const DadosGravacao& d) { return !Vazio(d.veiculo) && d.utilizaCte && d.rntrcVazio; },
         QStringLiteral("É necessário cadastrar Registro Nacional de Transportadores(RNTRC) no cadastro de Bens!"), K::Erro, PaginaNenhuma,
         QString()},
        {[](const DadosGravacao& d) { return d.registro70 && semNotaTransportada(d); },
         QStringLiteral("A Categoria de pedido dos parâmetros de venda referente a saídas de fretes está parametrizada para gerar o "
                        "arquivo 70 do Sintegra,e está faltando informar alguns campos referente a nota fiscal transportada, essas "
                        "informações são necessárias para geração do Sintegra. Deseja Continuar? "),
         K::Confirmacao, PaginaNenhuma, QString()},
    };
    return checagens;
}

int ProximaChecagem(const DadosGravacao& dados, int desde)
{
    const std::vector<Checagem>& c = ChecagensGravacao();
    // A negative start counts as 0, and a start past the end gives -1, the same answer as when no
    // check applies. To go on after an accepted question, the search is resumed at the returned
    // index plus one; resuming at the same index would find that question again.
    for (int i = std::max(desde, 0); i < int(c.size()); ++i)
        if (c[i].vale(dados)) return i;
    return -1;
}

QString MensagemChecagem(const Checagem& c, const DadosGravacao& dados)
{
    // The marker is looked for first because QString's arg writes a runtime warning when a text
    // has none. The message that has it belongs to the check that fires only when numeroEmUso is
    // filled.
    return c.mensagem.contains(QLatin1String("%1")) ? c.mensagem.arg(dados.numeroEmUso) : c.mensagem;
}

} // namespace tulva::integrations::freight

namespace tulva::integrations::freight {

PlanoTitulo PlanejaTitulo(const FatosTitulo& f)
{
    PlanoTitulo p;
    p.dialogo = f.coligada || f.titulos || f.terceiros;
    // The payable group for affiliate freight or titles mode only when the nature includes the
    // payable title; an outside payer's freight has no payable side at all.
    p.grupoPagar = (f.titulos || f.coligada) ? f.incluiTituloPagar == 1 : true;
    p.grupoReceber = f.titulos;
    p.vencimentoPagar = f.titulos;
    p.legendaPagar = f.titulos ? LegendaTituloPagar() : LegendaNotaEntrada();
    // An outside payer overrides the groups chosen above, so this block must stay after them:
    // payable off and receivable on, whatever the other flags say.
    if (f.terceiros) {
        p.grupoPagar = false;
        p.grupoReceber = true;
    }
    // The groups say what the dialog offers, while these two say whose typed values
    // ValoresDaGeraNota takes. An affiliate in titles mode without an outside payer uses both
    // sides; an outside payer uses only the receivable one.
    p.ladoPagar = (f.titulos || f.coligada) && !f.terceiros;
    p.ladoReceber = (f.coligada && f.titulos) || f.terceiros;
    return p;
}

std::optional<RecusaTitulo> RecusaDadosTitulo(const FatosTitulo& f, const DadosTitulo& d)
{
    // The payable cost object is demanded only from an affiliate whose nature includes the payable
    // title. This is tested first, so with both sides incomplete the payable message is the one
    // given.
    if (d.objetoCustoPagar.trimmed().isEmpty() && f.coligada && f.incluiTituloPagar == 1)
        return RecusaTitulo{QStringLiteral("Objeto de custo do Titulo a Pagar/Nota Entrada não informado!\rO frete não será impresso."),
                            MessageKind::Erro};
    // The charge kind may be left blank only for an affiliate outside titles mode; the other
    // combinations need it.
    if ((!f.coligada || f.titulos) && d.especieCobranca.trimmed().isEmpty())
        return RecusaTitulo{QStringLiteral("Dados para o Titulo a Receber não informados!\rO frete não será impresso."),
                            MessageKind::Erro};
    return std::nullopt;
}

namespace {

// A code box's text as the number GERA_NOTA takes: Null for an empty cost object, a conversion
// error for a text that is no whole number.
QVariant numeroDoCodigo(const QString& texto, bool vazioNulo)
{
    const QString t = texto.trimmed();
    // The Null keeps the type double, so it still reads as an absent number. Where vazioNulo is
    // false an empty text goes on to the integer conversion.
    if (t.isEmpty() && vazioNulo) return QVariant(QMetaType::fromType<double>());
    const std::optional<qint64> n = platform::parseInteger(t);
    // The message quotes the text as it was typed, blanks included, though the conversion works on
    // the trimmed one.
    if (!n) throw platform::Error(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    return double(*n);
}

} // namespace

ValoresGeraNota ValoresDaGeraNota(const FatosTitulo& f, const DadosTitulo& d, const QDateTime& agora)
{
    // The plan is worked out again from the same facts, so the sides filled here match those
    // PlanejaTitulo gives the dialog. A code that doesn't convert throws before any values are
    // returned.
    const PlanoTitulo p = PlanejaTitulo(f);
    ValoresGeraNota v;
    if (p.ladoPagar) {
        v.objetoCustoPagar = numeroDoCodigo(d.objetoCustoPagar, true);
        v.empenhoPagar = numeroDoCodigo(d.contaPagar, false);
        // The typed due date counts only in titles mode; otherwise the moment given in agora is
        // used.
        v.vencimentoPagar = f.titulos ? d.vencimentoPagar : agora;
        v.observacao = d.observacaoPagar;
    } else {
        // A side not taken gets zeros, which differ from the Null an empty cost object gives on a
        // side that is taken.
        v.objetoCustoPagar = 0.0;
        v.empenhoPagar = 0.0;
        v.vencimentoPagar = agora;
    }
    if (p.ladoReceber) {
        v.objetoCustoReceber = numeroDoCodigo(d.objetoCustoReceber, true);
        v.vencimentoReceber = d.vencimentoReceber;
        v.especieCobrancaReceber = d.especieCobranca;
        v.observacaoReceber = d.observacaoReceber;
        // The receivable account is passed on as text without conversion, unlike the payable one;
        // that is why the unused side below gets "0" as text.
        v.empenhoReceber = d.contaReceber;
    } else {
        v.objetoCustoReceber = 0.0;
        v.vencimentoReceber = agora;
        v.especieCobrancaReceber = QStringLiteral("0");
        v.empenhoReceber = QStringLiteral("0");
    }
    return v;
}

CustoDaConta RegraCustoDaConta(std::optional<int> possuiCentroCusto, int vinculados)
{
    // An account without the information is treated like one without cost centres, and its cost is
    // cleared.
    if (possuiCentroCusto.value_or(0) != 1) return CustoDaConta::Limpa;
    // Only a single linked cost object can be filled in unasked; with none or with several the
    // field is left to the user.
    return vinculados == 1 ? CustoDaConta::Preenche : CustoDaConta::Editavel;
}

QString TextoObservacaoImpressa(const ObservacaoFrete& o)
{
    QString texto = frame::RemoveChar(o.observacao);
    const auto acrescenta = [&texto](const char* rotulo, const QString& valor) {
        // The label is written only together with a value, so a blank policy or endorsement leaves
        // no stray word.
        if (!valor.trimmed().isEmpty()) texto += frame::RemoveChar(QLatin1String(rotulo) + valor);
    };
    acrescenta(" RNTRC ", o.rntrc);
    acrescenta(" SEGURADORA ", o.seguradora);
    acrescenta(" APOLICE ", o.apolice);
    acrescenta(" AVERBACAO ", o.averbacao);
    // The party responsible for the insurance is mentioned only when an insurer is given, even if
    // the bill holds a code for it.
    if (!o.seguradora.trimmed().isEmpty()) {
        static const char* const responsaveis[] = {"REMETENTE", "EXPEDIDOR", "RECEBEDOR", "DESTINATARIO", "EMITENTE CTE",
                                                   "TOMADOR DO SERVICO"};
        texto += QStringLiteral(" RESPONSAVEL SEGURO ");
        bool ok = false;
        const int r = o.responsavelSeguro.toInt(&ok);
        // A Null could pass for code 0 and print REMETENTE, so it is excluded by itself. Code 3
        // prints DESTINATARIO; a code outside 0 to 5 leaves the label without a name, and the
        // range test also guards the array.
        if (ok && !o.responsavelSeguro.isNull() && r >= 0 && r <= 5) texto += QLatin1String(responsaveis[r]);
    }
    return frame::JuntaLinhas(texto);
}

QStringList LinhasObservacaoImpressa(const QString& texto)
{
    QStringList linhas{texto.mid(0, 54)};
    // The first slice has 54 characters and six more have 56, 390 in all. Slices past the end are
    // empty, so the result has seven entries for any text: 100 characters give 54, 46 and five
    // empty ones.
    for (int inicio = 54; inicio < 390; inicio += 56) linhas << texto.mid(inicio, 56);
    return linhas;
}

} // namespace tulva::integrations::freight
