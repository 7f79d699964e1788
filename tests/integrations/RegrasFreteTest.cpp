// The freight bill windows' rules as tables, without a database: the register's buttons by mode,
// situation and rights; the freight value, totals and ICMS; the CFOP's text; the numbering; the
// CFOP's preconditions; the note model; the observation inserts; every save check.
#include "integrations/freight/RegrasFrete.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tulva;
using namespace tulva::integrations::freight;

namespace {

// Builds the parameters of a company whose freight row exists. Company control of the numbering
// stays off unless a test asks for it, since only the numbering rules below vary it.
ParametrosFrete parametros(int utilizaCte, int ambiente, int controla = 0)
{
    ParametrosFrete p;
    p.existe = true;
    p.utilizaCte = utilizaCte;
    p.identificacaoAmbienteCte = ambiente;
    p.controlaCtrcEmpresa = controla;
    return p;
}

TEST(RegrasFrete, TheModeComesFromUseOfCTeAndItsEnvironment)
{
    // The use flag is decided first: environment 1 without CT-e is still SemCTe. Only when CT-e is
    // used does the environment matter, 1 giving production and 2 the plain CT-e mode.
    EXPECT_EQ(ModoDoCTe(parametros(0, 1)), ModoCTe::SemCTe);
    EXPECT_EQ(ModoDoCTe(parametros(1, 2)), ModoCTe::CTe);
    EXPECT_EQ(ModoDoCTe(parametros(1, 1)), ModoCTe::CTeProducao);
    EXPECT_EQ(ModoDoCTe(ParametrosFrete{}), ModoCTe::SemCTe) << "a company without freight supplier reads every flag as 0";
}

// One row a case: mode, situation, LIBERADO, rights, and the states expected of
// Exclui, Imprime, Visualiza, Cancelar, Liberar, Manifesto (and Imprime Manifesto), release shown,
// release enabled, release caption.
TEST(RegrasFrete, TheButtonsFollowModeSituationAndRights)
{
    // Short names keep each case on one line. The captions come from the same functions the rules
    // expose, so the table checks which caption is chosen and not its wording.
    const auto S = ModoCTe::SemCTe, C = ModoCTe::CTe, P = ModoCTe::CTeProducao;
    const QString emissao = LegendaLiberaEmissao(), alteracao = LegendaLiberaAlteracao();
    // The release button is visible in both CT-e modes and hidden without CT-e, while its enabling
    // also needs the update right. LIBERADO picks the caption: 0 offers to release the issue, 1 to
    // release a change. Losing the update right turns off cancelling and returning but leaves the
    // manifest, as the two rows of situation "I" show.
    struct Caso {
        ModoCTe modo;
        const char* situacao;
        int liberado;
        bool semAlteracao, semExclusao;
        bool exclui, imprime, visualiza, cancelar, liberar, manifesto, visivel, liberacao;
        QString legenda;
    } casos[] = {
        {S, "P", 0, false, false, true, true, true, false, false, false, false, false, emissao},
        {S, "I", 0, false, false, false, false, true, true, true, true, false, false, emissao},
        {S, "C", 0, false, false, false, false, true, false, true, false, false, false, emissao},
        {C, "P", 0, false, false, true, true, false, false, false, false, true, true, emissao},
        {C, "I", 1, false, false, false, false, false, true, true, true, true, true, alteracao},
        {C, "C", 0, false, false, false, false, false, false, true, false, true, true, emissao},
        // Production disables viewing, cancelling, returning and the manifest; printing keeps its state.
        {P, "P", 0, false, false, true, true, false, false, false, false, true, true, emissao},
        {P, "I", 1, false, false, false, false, false, false, false, false, true, true, alteracao},
        // Without the update right nothing that changes a bill's documents is offered.
        {S, "I", 0, true, false, false, false, true, false, false, true, false, false, emissao},
        {C, "I", 1, true, false, false, false, false, false, false, true, true, false, alteracao},
        // Without the delete right a pending bill is not deleted.
        {S, "P", 0, false, true, false, true, true, false, false, false, false, false, emissao},
    };
    for (const Caso& c : casos) {
        // The second value says that the list has a current row; the empty list further down
        // passes false there and leaves the remaining members at their defaults.
        LinhaRegistro l{c.modo, true, QString::fromLatin1(c.situacao), c.liberado, c.semAlteracao, c.semExclusao};
        const EstadoBotoes b = EstadoDosBotoes(l);
        // The cases have no name, so the label is put together from their inputs. The parentheses
        // are needed because + binds tighter than the conditional operator.
        const std::string caso = std::to_string(int(c.modo)) + c.situacao + std::to_string(c.liberado) + (c.semAlteracao ? " sem U" : "")
            + (c.semExclusao ? " sem D" : "");
        EXPECT_EQ(b.exclui, c.exclui) << caso;
        EXPECT_EQ(b.imprime, c.imprime) << caso;
        EXPECT_EQ(b.visualiza, c.visualiza) << caso;
        EXPECT_EQ(b.cancelar, c.cancelar) << caso;
        EXPECT_EQ(b.liberar, c.liberar) << caso;
        EXPECT_EQ(b.manifesto, c.manifesto) << caso;
        // Printing the manifest has no column of its own: it must be enabled exactly when the
        // manifest is.
        EXPECT_EQ(b.imprimeManifesto, c.manifesto) << caso;
        EXPECT_EQ(b.liberacaoVisivel, c.visivel) << caso;
        EXPECT_EQ(b.liberacao, c.liberacao) << caso;
        EXPECT_EQ(b.legendaLiberacao, c.legenda) << caso;
    }
    // An empty list offers nothing that needs a bill.
    const EstadoBotoes vazio = EstadoDosBotoes(LinhaRegistro{C, false});
    // One expectation covers the whole group, so any single button left enabled fails it.
    EXPECT_FALSE(vazio.exclui || vazio.imprime || vazio.cancelar || vazio.liberar || vazio.liberacao || vazio.visualiza);
    // Visibility follows the mode alone, so with CT-e the release button stays on screen,
    // disabled, even when there is no bill to release.
    EXPECT_TRUE(vazio.liberacaoVisivel);
}

TEST(RegrasFrete, TheFreightValueIsTheWeightInTonsAtTheTonsPriceRoundedTwiceHalvesToEven)
{
    // The weight is in kilograms: 12345 at 100.00 a ton is 12.345 x 100 = 1234.50. The product is
    // rounded first to 3 decimals and then to 2, each time with halves to even. When weight or
    // price is zero there is nothing to calculate and the typed value is returned unchanged, 77.70
    // or 55.55 in the cases here.
    struct Caso {
        double peso, tonelada, digitado, esperado;
    } casos[] = {
        {12345, 100.00, 0, 1234.50},
        {0, 100.00, 77.70, 77.70},      // no weight: the value typed stays
        {12345, 0, 55.55, 55.55},       // no value per ton: the same
        {1234.5, 1.00, 0, 1.23},        // 1,2345 to 3 decimals is 1,234 (the half goes to even 4), then 1,23
        {1234.5, 3.00, 0, 3.70},        // 3,7035 is 3,704, then 3,70
        {12.345, 1000.00, 0, 12.34},    // 12,345 is kept at 3 decimals, then the half goes to even 12,34
        {12.355, 1000.00, 0, 12.36},    // 12,355 to 12,36
        {2500, 100.00, 0, 250.00},
    };
    // A value such as 12.345 has no exact binary form, so the tie exists only in decimal; these
    // cases hold the function to the decimal reading.
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(ValorDoFrete(c.peso, c.tonelada, c.digitado), c.esperado) << c.peso << " x " << c.tonelada;
}

TEST(RegrasFrete, TheTotalIsASumOfCentsWithTheIcmsOnlyWhenTheTakerPaysIt)
{
    // The first five values make up the calculation base: 250.00 + 10.10 + 20.20 + 45.50 + 0.30 =
    // 326.10. The sixth is the ICMS, which never enters the base; with the flag set it is added to
    // the total alone, 326.10 + 35.46 = 361.56.
    const Composicao c{250.00, 10.10, 20.20, 45.50, 0.30, 35.46};
    const Totais semIcms = CalculaTotal(c, false);
    EXPECT_DOUBLE_EQ(semIcms.baseCalculo, 326.10);
    EXPECT_DOUBLE_EQ(semIcms.total, 326.10);
    const Totais comIcms = CalculaTotal(c, true);
    EXPECT_DOUBLE_EQ(comIcms.baseCalculo, 326.10);
    EXPECT_DOUBLE_EQ(comIcms.total, 361.56);
    // Sums of cents: 0,1 + 0,2 in binary floating point is not 0,3.
    const Totais t = CalculaTotal({0.10, 0.20, 0, 0, 0, 0}, true);
    // Compared exactly on purpose: adding the doubles gives 0.30000000000000004, which
    // EXPECT_DOUBLE_EQ would accept as close enough. Only a sum made in whole cents passes here.
    EXPECT_EQ(t.total, 0.30);
}

TEST(RegrasFrete, TheIcmsRoundsToCentsHalvesToEven)
{
    // The rate is a percentage: 16.60 at 7.5 is 1.245. The pairs at the half go both ways, 1.025
    // down to 1.02 and 1.035 up to 1.04, so neither rounding up nor cutting off would pass them
    // all. A zero rate gives zero and is no error.
    struct Caso {
        double base, aliquota, icms;
    } casos[] = {
        {295.50, 12, 35.46}, {92.30, 12, 11.08},   // 11,076
        {5.75, 10, 0.58},                          // 0,575: the half to the even 8
        {16.60, 7.5, 1.24},                        // 1,245: the half to the even 4
        {10.25, 10, 1.02},                         // 1,025 to 1,02
        {10.35, 10, 1.04},                         // 1,035 to 1,04
        {100, 0, 0},
    };
    for (const Caso& c : casos) EXPECT_DOUBLE_EQ(ValorIcms(c.base, c.aliquota), c.icms) << c.base << " x " << c.aliquota;
}

TEST(RegrasFrete, TheCfopShowsItsIntegerOrOneDecimalAndReadsBothSeparators)
{
    // The code may arrive as a whole number, a number with a decimal or a text, and a null value
    // shows as an empty text and not as "0".
    EXPECT_EQ(TextoCFOP(5353), "5353");
    EXPECT_EQ(TextoCFOP(5353.1), "5353.1");
    EXPECT_EQ(TextoCFOP(QStringLiteral("6353")), "6353");
    EXPECT_EQ(TextoCFOP(QVariant()), "");
    // value_or turns a failed reading into 0, which cannot equal the expected code, so the test
    // fails cleanly instead of dereferencing an empty optional.
    EXPECT_EQ(LeCFOP(QStringLiteral("5353,1")).value_or(0), 5353.1);
    EXPECT_EQ(LeCFOP(QStringLiteral("5353.1")).value_or(0), 5353.1);
    EXPECT_FALSE(LeCFOP(QStringLiteral("")));
    // A letter in the middle refuses the whole text; the leading digits 53 are not taken as a
    // code.
    EXPECT_FALSE(LeCFOP(QStringLiteral("53A3")));
}

TEST(RegrasFrete, TheNumberingFollowsTheEnvironmentAndTheCompanysControl)
{
    // Environment 2 takes the highest number in use, within the company when controla is 1 and
    // across companies when it is 0. Environment 1 with CT-e uses the CT-e counter whatever
    // controla says, and without CT-e it starts at the first number. The last column is true when
    // the company controls its numbers or the CT-e counter is used.
    struct Caso {
        int utiliza, ambiente, controla;
        Numeracao numeracao;
        bool daEmpresa;
    } casos[] = {
        {0, 2, 1, Numeracao::MaiorDaEmpresa, true},
        {1, 2, 1, Numeracao::MaiorDaEmpresa, true},
        {0, 2, 0, Numeracao::MaiorCompartilhado, false},
        {1, 1, 0, Numeracao::NumeroCTe, true},  // the CT-e counter is the company's
        {1, 1, 1, Numeracao::NumeroCTe, true},
        {0, 1, 1, Numeracao::Primeiro, true},   // no row: the bill is 1
        {0, 0, 0, Numeracao::Primeiro, false},
    };
    for (const Caso& c : casos) {
        const ParametrosFrete p = parametros(c.utiliza, c.ambiente, c.controla);
        EXPECT_EQ(EscolheNumeracao(p), c.numeracao) << c.utiliza << c.ambiente << c.controla;
        EXPECT_EQ(NumeracaoDaEmpresa(p), c.daEmpresa) << c.utiliza << c.ambiente << c.controla;
    }
    // In production the CT-e series replaces the one passed in, so "A1" is ignored and "3" is
    // used. Outside production the series passed in is kept, and an empty one becomes "U".
    ParametrosFrete producao = parametros(1, 1);
    producao.serieCte = QStringLiteral("3");
    EXPECT_EQ(SerieNova(producao, QStringLiteral("A1")), "3");
    EXPECT_EQ(SerieNova(parametros(1, 2), QStringLiteral("A1")), "A1");
    EXPECT_EQ(SerieNova(parametros(0, 0), QString()), "U");
}

TEST(RegrasFrete, TheCfopNeedsBothStatesAndWhoPays)
{
    // The checks run in order: the sender's state, the recipient's state, then who pays. An empty
    // text, a blank and a lone "-" all count as no state. For the payer 0 and 3 are accepted while
    // -1 and 4 are refused. Null must be told apart from 0, because a null variant converted to a
    // number would be 0 and pass as a valid payer.
    struct Caso {
        QVariant quemPaga;
        const char *remetente, *destinatario;
        const char* mensagem; // nullptr: the lookup runs
    } casos[] = {
        {0, "", "SP", "U.F. do Remetente inexistente ou não Informado!"},
        {0, "-", "SP", "U.F. do Remetente inexistente ou não Informado!"},
        {0, "MS", " ", "U.F. do Destinatário inexistente ou não Informado!"},
        {0, "MS", "-", "U.F. do Destinatário inexistente ou não Informado!"},
        {4, "MS", "SP", "Tipo de Frete(Pago/A Pagar) não Informado!"},
        {-1, "MS", "SP", "Tipo de Frete(Pago/A Pagar) não Informado!"},
        {QVariant(), "MS", "SP", "Tipo de Frete(Pago/A Pagar) não Informado!"},
        {0, "MS", "SP", nullptr},
        {3, "MS", "MS", nullptr},
    };
    for (const Caso& c : casos) {
        const auto recusa = RecusaNaturezaOperacao(c.quemPaga, QString::fromUtf8(c.remetente), QString::fromUtf8(c.destinatario));
        // A refusal that is expected but absent becomes an empty text and fails against the
        // message, so the optional needs no separate check.
        if (c.mensagem) EXPECT_EQ(recusa.value_or(QString()), QString::fromUtf8(c.mensagem)) << c.remetente << c.destinatario;
        else EXPECT_FALSE(recusa) << c.remetente << c.destinatario;
    }
}

TEST(RegrasFrete, EveryNoteOfABillHasTheModelOfItsFirstStoredNote)
{
    // The arguments are the model of the new note, the model already stored on the bill and the
    // description of the stored one. An empty stored model means the bill has no note yet, so the
    // first note may have any model and sets it for those that follow.
    EXPECT_FALSE(RecusaModeloNota(QStringLiteral("55"), QString(), QString()));
    EXPECT_FALSE(RecusaModeloNota(QStringLiteral("1A"), QStringLiteral("1A"), QStringLiteral("NF Modelo 1A")));
    EXPECT_EQ(RecusaModeloNota(QStringLiteral("1A"), QStringLiteral("55"), QStringLiteral("NFe")).value_or(QString()),
              QStringLiteral("Não é possível inserir a nota com a espécie informada, pois já existe(m) nota(s) cadastras com a "
                             "espécie NFe!\rSomente é possível inserir notas com a mesma espécie."));
    EXPECT_EQ(DescricaoModelo(QStringLiteral("55")), "NFe");
    EXPECT_EQ(DescricaoModelo(QStringLiteral("1A")), "NF Modelo 1A");
}

TEST(RegrasFrete, TheObservationInsertsFitAndNameTheConservation)
{
    // The standard text is offered by the length already written: 92 characters still leave room
    // for it, 93 do not.
    EXPECT_TRUE(CabeObservacaoPadrao(QString(92, u'X')));
    EXPECT_FALSE(CabeObservacaoPadrao(QString(93, u'X')));
    // The line break goes between two texts only, so an empty observation does not start with a
    // blank line.
    EXPECT_EQ(AcrescentaLinha(QString(), QStringLiteral("B")), "B");
    EXPECT_EQ(AcrescentaLinha(QStringLiteral("A"), QStringLiteral("B")), "A\nB");
    // The result ends in a space, which is part of the expected text. The conservation is trimmed
    // before it is matched, as "RESFRIADO " shows, and a second argument of 0 gives an empty text
    // whatever the conservation.
    EXPECT_EQ(CondicaoConservacao(QStringLiteral("CONGELADO"), 1), "MANTER CONGELADO DE -25C A -15C ");
    EXPECT_EQ(CondicaoConservacao(QStringLiteral("RESFRIADO "), 1), "MANTER RESFRIADO DE 0C A 5C ");
    EXPECT_EQ(CondicaoConservacao(QStringLiteral("RESFRIADO"), 0), "");
    EXPECT_EQ(CondicaoConservacao(QString(), 1), "");
}

// A bill that passes every check, in CT-e mode.
DadosGravacao valida()
{
    // Members not set here, such as cfopExiste, viagemConfere, rntrcVazio and registro70, keep
    // their defaults, and those must let their checks pass. The values of the transported note
    // stay empty too, which the Sintegra case relies on.
    DadosGravacao d;
    d.utilizaCte = true;
    d.numero = 101;
    d.dataEmissao = QDate(2026, 12, 1);
    d.cidadeColeta = 16001;
    d.totalFatura = 12500;
    d.cidadeEntrega = 16002;
    d.remetente = 16011;
    d.destinatario = 16012;
    d.situacaoTributaria = QStringLiteral("00");
    d.cfop = QStringLiteral("6353");
    d.quemPaga = 0;
    d.veiculo = 1601;
    d.naturezaCarga = 1601;
    d.viagem = 1601;
    return d;
}

// Every check of the save, in its order: what fails it, its message, its dialog, its page and
// field. Each case spoils one value of a valid bill and expects that check first.
TEST(RegrasFrete, EachSaveCheckStopsWithItsMessageDialogPageAndField)
{
    using K = platform::MessageKind;
    // The cases stand in the order of the checks, and their position is compared too. Several
    // fields are checked twice, first by a CT-e rule and later by a general one; to reach the
    // later one a case turns utilizaCte off, as "remetente" does. "situacao em branco" uses two
    // blanks because a null value would already stop at the earlier check with the same message.
    struct Caso {
        const char* nome;
        std::function<void(DadosGravacao&)> estraga;
        const char* mensagem;
        K tipo;
        Pagina pagina;
        const char* campo;
    } casos[] = {
        {"numero", [](DadosGravacao& d) { d.numero = QVariant(); }, "É necessário Informar o número CTRC!", K::Informacao, PaginaCTRC,
         "NUMERO_CTRC"},
        {"emissao", [](DadosGravacao& d) { d.dataEmissao = QVariant(); }, "É necessário Informar a data de Emissão!", K::Informacao,
         PaginaCTRC, "DATA_EMISSAO"},
        {"numero em uso", [](DadosGravacao& d) { d.numeroEmUso = QStringLiteral("CTRC 101 da empresa 1, emitido em 01/12/2026"); },
         "O número deste CTRC já pertence ao CTRC 101 da empresa 1, emitido em 01/12/2026! Informe outro número.", K::Erro, PaginaCTRC,
         "NUMERO_CTRC"},
        {"coleta cte", [](DadosGravacao& d) { d.cidadeColeta = QVariant(); }, "É necessário Informar o Local de Coleta!", K::Informacao,
         PaginaDadosAdicionais, "ID_CIDADE_COLETA"},
        {"fatura", [](DadosGravacao& d) { d.totalFatura = QVariant(); }, "É necessário Informar o Valor da Fatura!", K::Informacao,
         PaginaNotaFiscal, "TOTAL_FATURA"},
        {"entrega cte", [](DadosGravacao& d) { d.cidadeEntrega = QVariant(); }, "É necessário Informar o Local da Entrega!",
         K::Informacao, PaginaDadosAdicionais, "ID_CIDADE_ENTREGA"},
        {"remetente cte", [](DadosGravacao& d) { d.remetente = QVariant(); }, "É necessário Informar dados do Remetente!",
         K::Informacao, PaginaCTRC, "ID_ENTIDADE_REMETENTE"},
        {"destinatario cte", [](DadosGravacao& d) { d.destinatario = QVariant(); }, "É necessário Informar dados do Destinatário!",
         K::Informacao, PaginaCTRC, "ID_ENTIDADE_DESTINATARIO"},
        {"situacao", [](DadosGravacao& d) { d.situacaoTributaria = QVariant(); }, "É necessário Informar a Situação Tributária do ICMS!",
         K::Informacao, PaginaCTRC, "SITUACAO_TRIBUTACAO_ICMS"},
        {"reducao", [](DadosGravacao& d) { d.situacaoComReducao = true; d.aliquotaReducao = 0; },
         "É necessário informar o campo Alíquota de Redução!", K::Informacao, PaginaCTRC, "ALIQUOTA_REDUCAO"},
        {"cfop cte", [](DadosGravacao& d) { d.cfop = QString(); }, "É necessário Informar o CFOP.", K::Informacao, PaginaCTRC,
         "CODIGO_NATUREZA_OPERACAO"},
        {"quem paga", [](DadosGravacao& d) { d.quemPaga = QVariant(); }, "É necessário Informar o campo Quem Paga do Frete!",
         K::Informacao, PaginaCTRC, "QUEMPAGA"},
        {"veiculo", [](DadosGravacao& d) { d.veiculo = QVariant(); }, "É necessário Informar o campo Código Veículo!", K::Informacao,
         PaginaCTRC, "CODIGO_VEICULO"},
        {"situacao em branco", [](DadosGravacao& d) { d.situacaoTributaria = QStringLiteral("  "); },
         "É necessário Informar a Situação Tributária do ICMS!", K::Informacao, PaginaCTRC, "SITUACAO_TRIBUTACAO_ICMS"},
        {"situacao inexistente", [](DadosGravacao& d) { d.situacaoTributariaExiste = false; }, "Situação Tributária ICMS inexistente !",
         K::Erro, PaginaCTRC, "SITUACAO_TRIBUTACAO_ICMS"},
        {"remetente", [](DadosGravacao& d) { d.utilizaCte = false; d.remetente = 0; }, "O campo Entidade do Remetente não foi informado!",
         K::Informacao, PaginaCTRC, "ID_ENTIDADE_REMETENTE"},
        {"destinatario", [](DadosGravacao& d) { d.utilizaCte = false; d.destinatario = 0; },
         "O campo Entidade do Destinatário não foi informado!", K::Informacao, PaginaCTRC, "ID_ENTIDADE_DESTINATARIO"},
        {"natureza", [](DadosGravacao& d) { d.naturezaCarga = QVariant(); }, "O campo Natureza Carga não foi informado!", K::Informacao,
         PaginaNotaFiscal, "ID_NATUREZA_CARGA"},
        {"coleta", [](DadosGravacao& d) { d.utilizaCte = false; d.cidadeColeta = 0; }, "O campo Local de Coleta não foi informado!",
         K::Informacao, PaginaDadosAdicionais, "ID_CIDADE_COLETA"},
        {"entrega", [](DadosGravacao& d) { d.utilizaCte = false; d.cidadeEntrega = 0; }, "O campo Local de Entrega não foi informado!",
         K::Informacao, PaginaDadosAdicionais, "ID_CIDADE_ENTREGA"},
        {"cfop", [](DadosGravacao& d) { d.utilizaCte = false; d.cfop = QStringLiteral("0"); }, "O campo CFOP não foi informado!",
         K::Informacao, PaginaCTRC, "CODIGO_NATUREZA_OPERACAO"},
        {"cfop inexistente", [](DadosGravacao& d) { d.cfopExiste = false; }, "Natureza de Operação inexistente !", K::Erro, PaginaCTRC,
         "CODIGO_NATUREZA_OPERACAO"},
        {"viagem", [](DadosGravacao& d) { d.viagemConfere = false; },
         "Esta viagem não possui a mesma placa e motorista informados no CTRC. Deseja Continuar? ", K::Confirmacao, PaginaCTRC,
         "ID_VIAGEM_TRANSPORTADORA"},
        {"rntrc", [](DadosGravacao& d) { d.rntrcVazio = true; },
         "É necessário cadastrar Registro Nacional de Transportadores(RNTRC) no cadastro de Bens!", K::Erro, PaginaNenhuma, ""},
        {"registro 70", [](DadosGravacao& d) { d.registro70 = true; },
         "A Categoria de pedido dos parâmetros de venda referente a saídas de fretes está parametrizada para gerar o arquivo 70 do "
         "Sintegra,e está faltando informar alguns campos referente a nota fiscal transportada, essas informações são necessárias "
         "para geração do Sintegra. Deseja Continuar? ",
         K::Confirmacao, PaginaNenhuma, ""},
    };
    // -1 means that no check fails. Without this baseline a case could stop at a fault of the
    // shared bill and not at the value it spoils.
    EXPECT_EQ(ProximaChecagem(valida()), -1);
    // A check added without its case, or a case without its check, ends the test here before
    // positions are compared.
    ASSERT_EQ(std::size(casos), ChecagensGravacao().size());
    for (size_t i = 0; i < std::size(casos); ++i) {
        const Caso& c = casos[i];
        // Each case starts from a fresh valid bill, so what one case spoils does not carry over to
        // the next.
        DadosGravacao d = valida();
        c.estraga(d);
        const int achada = ProximaChecagem(d);
        // Stops the test when nothing was found, since -1 would otherwise be used as an index
        // below.
        ASSERT_GE(achada, 0) << c.nome;
        const Checagem& k = ChecagensGravacao()[achada];
        EXPECT_EQ(achada, int(i)) << c.nome << ": the checks run in their order";
        // The message is built from the check and the bill together, because the text for a number
        // in use includes the other bill's description held in numeroEmUso.
        EXPECT_EQ(MensagemChecagem(k, d), QString::fromUtf8(c.mensagem)) << c.nome;
        EXPECT_EQ(k.tipo, c.tipo) << c.nome;
        EXPECT_EQ(k.pagina, c.pagina) << c.nome;
        // Checks that point at no input have PaginaNenhuma and an empty field name, as the RNTRC
        // and Sintegra ones do.
        EXPECT_EQ(k.campo, QString::fromLatin1(c.campo)) << c.nome;
    }
}

TEST(RegrasFrete, TheCTeChecksOnlyRunWithCTeAndTheSaveGoesOnPastAConfirmation)
{
    DadosGravacao d = valida();
    d.utilizaCte = false;
    // Freight total, vehicle and tax situation are required by CT-e rules alone, so their absence
    // passes once CT-e is off.
    d.totalFatura = QVariant();
    d.veiculo = QVariant();
    d.situacaoTributaria = QVariant();
    d.rntrcVazio = true; // the RNTRC is asked for with CT-e only
    EXPECT_EQ(ProximaChecagem(d), -1);
    // A trip that does not match and a Sintegra category: two confirmations one after the other.
    d.viagemConfere = false;
    d.registro70 = true;
    const int primeira = ProximaChecagem(d);
    ASSERT_GE(primeira, 0);
    EXPECT_EQ(ChecagensGravacao()[primeira].tipo, platform::MessageKind::Confirmacao);
    // The second argument is the position to start from. After a confirmed question the save
    // resumes one past it; starting at the same position would find the same question again.
    const int segunda = ProximaChecagem(d, primeira + 1);
    ASSERT_GT(segunda, primeira);
    // The empty field name tells the Sintegra question from the trip question, which points at
    // ID_VIAGEM_TRANSPORTADORA.
    EXPECT_EQ(ChecagensGravacao()[segunda].campo, QString());
    EXPECT_EQ(ProximaChecagem(d, segunda + 1), -1);
    // The Sintegra question only when a transported note's value is missing.
    DadosGravacao nota = valida();
    // The flag alone raises the question, as the last row of the table above shows. With series,
    // issue date, total and model of the transported note all filled in, the same flag raises
    // nothing.
    nota.registro70 = true;
    nota.serieNfTransportada = QStringLiteral("1");
    nota.emissaoNfTransportada = QDate(2026, 12, 1);
    nota.totalNfTransportada = 12500;
    nota.modeloNfTransportada = QStringLiteral("55");
    EXPECT_EQ(ProximaChecagem(nota), -1);
}

} // namespace
