// Tests of the boleto print forms' boxes, filled from the title.
#include "boleto/SaidaBoleto.h"
#include "boleto/TBoleto.h"
#include "boleto/TBoleto021.h"
#include "boleto/TBoleto104.h"
#include "boleto/TBoletoSemRegistro.h"

#include "boleto/BoletoTestSupport.h"
#include "platform/Error.h"
#include "platform/PrintingTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace tulva::boleto;
using tulva::platform::Error;
using tulva::platform::ReportElement;

namespace {

// A title as the boleto windows fill it: bank 341, wallet 109, a company payer, a guarantor with
// a CPF, an instruction of its own and the standard lines of protest and interest.
TgbTitulo TituloCompleto(const char* banco = "341")
{
    // Whatever is not set below comes from TituloPadrao, among it the due date 15/03/2025 and the
    // value 1.234,56 that the tests expect.
    TgbTitulo t = test::TituloPadrao(banco);
    t.Carteira = QStringLiteral("109");
    t.NossoNumero = QStringLiteral("12345678");
    t.NumeroDocumento = QStringLiteral("000123-1");
    t.Cedente.Nome = QStringLiteral("Frigorífico Boa Carne Ltda");
    t.Cedente.RazaoSocial = QStringLiteral("Frigorífico Boa Carne Ltda");
    t.Cedente.NumeroCPFCGC = QStringLiteral("12345678000195");
    // The beneficiary's address is held twice: this ready-made line fills the address box, while
    // the separate parts below feed the assignment lines of correspondent 320. A test that clears
    // one still has the other.
    t.Cedente.EnderecoCedente = QStringLiteral("Rodovia BR 163, km 12 - Distrito Industrial - Rondonópolis/MT");
    t.Cedente.Endereco = {QStringLiteral("Rodovia BR 163"), QStringLiteral("km 12"), QStringLiteral("Sala 2"),
                          QStringLiteral("Distrito Industrial"), QStringLiteral("Rondonópolis"), QStringLiteral("MT"),
                          QStringLiteral("78740000"), {}};
    // The payer is a company and the guarantor a person, so a mask or caption taken from the wrong
    // one of them shows in the result.
    t.Sacado.TipoInscricao = tiPessoaJuridica;
    t.Sacado.NumeroCPFCGC = QStringLiteral("04252011000110");
    t.Sacado.Nome = QStringLiteral("Mercado Central de Alimentos S.A.");
    // The parts go in the order street, number, complement, district, city, state and postal code.
    // The boxes expected below show the order: "AVENIDA DAS PALMEIRAS, 1500   Galpão 3" and
    // "78005-000    Centro    Cuiabá    MT".
    t.Sacado.Endereco = {QStringLiteral("Avenida das Palmeiras"), QStringLiteral("1500"), QStringLiteral("Galpão 3"),
                         QStringLiteral("Centro"), QStringLiteral("Cuiabá"), QStringLiteral("MT"), QStringLiteral("78005000"), {}};
    t.SacadoAvalista.TipoInscricao = tiPessoaFisica;
    t.SacadoAvalista.Nome = QStringLiteral("José da Silva");
    t.SacadoAvalista.NumeroCPFCGC = QStringLiteral("12345678909");
    t.Instrucoes << QStringLiteral("Não receber após 30 dias do vencimento.");
    // Switches on the standard lines of protest, interest, rebate and discount; with 0 only the
    // title's own instructions print.
    t.GeraObsevacaoPadraoVariaveis = 1;
    t.ValorMoraJuros = Money::fromCents(123);
    t.DataMoraJuros = QDate(2025, 3, 16);
    t.DataProtesto = QDate(2025, 4, 15);
    return t;
}

// Reads the text of a control by name. Tests for controls that a form must not have use
// TemControle instead.
QString T(TBoleto& f, const QString& nome) { return f.Controle(nome).text; }

// Names of the logos shown in a part.
QStringList LogosVisiveis(const tulva::platform::ReportBand& banda)
{
    QStringList nomes;
    for (const ReportElement& e : banda.elements)
        if (e.kind == tulva::platform::ElementKind::Image && e.name.startsWith(u"imgNomeBanco") && e.visible) nomes << e.name;
    return nomes;
}

TEST(FormularioBoleto, GenericFormFillsEveryBoxFromTheTitle)
{
    TgbTitulo t = TituloCompleto();
    TBoleto f;
    PreencheBoleto(t, f);
    const QString linha = t.CodigoBarra().LinhaDigitavel();
    // The processing date box prints the current day, so the expectation is read from the clock,
    // unlike the document date, which is fixed in the title.
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));

    // The leading blank and the two blanks before the bank's name are part of the title. The names
    // keep their own case here, while the boxes print them in capitals.
    EXPECT_EQ(f.QRBoleto.title, QStringLiteral(" Cobrança - 000123-1  Banco Itaú S.A. - Sacado: Mercado Central de Alimentos S.A."));
    // The same control names serve several parts, told apart by a suffix: none for the receipt, 3
    // for the compensation sheet. Both must show the same texts.
    for (const QString& s : {QString(), QStringLiteral("3")}) {
        SCOPED_TRACE(s.toStdString());
        EXPECT_EQ(T(f, "txtCodigoBanco" + s), QStringLiteral("341-7"));
        EXPECT_EQ(T(f, "txtLocalPagamento" + s), QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"));
        EXPECT_EQ(T(f, "txtDataVencimento" + s), QStringLiteral("15/03/2025"));
        EXPECT_EQ(T(f, "txtNomeCedente" + s), QStringLiteral("FRIGORÍFICO BOA CARNE LTDA"));
        EXPECT_EQ(T(f, "txtEnderecoCedente" + s), t.Cedente.EnderecoCedente);
        EXPECT_EQ(T(f, "txtAgenciaCodigoCedente" + s), QStringLiteral("1234/54321-8"));
        EXPECT_EQ(T(f, "txtDataDocumento" + s), QStringLiteral("02/12/2024"));
        EXPECT_EQ(T(f, "txtNumeroDocumento" + s), QStringLiteral("000123-1"));
        EXPECT_EQ(T(f, "txtEspecieDocumento" + s), QStringLiteral("DM"));
        EXPECT_EQ(T(f, "txtAceite" + s), QStringLiteral("N"));
        EXPECT_EQ(T(f, "txtDataProcessamento" + s), hoje);
        EXPECT_EQ(T(f, "txtNossoNumero" + s), QStringLiteral("109/12345678-4"));
        EXPECT_EQ(T(f, "txtCodigoBaixa" + s), QStringLiteral("109/12345678-4"));
        EXPECT_EQ(T(f, "txtCarteira" + s), QStringLiteral("109"));
        EXPECT_EQ(T(f, "txtEspecieMoeda" + s), QStringLiteral("R$"));
        EXPECT_EQ(T(f, "txtValorDocumento" + s), QStringLiteral("1.234,56"));
        // A zero amount leaves the box empty instead of printing 0,00.
        EXPECT_EQ(T(f, "txtDescontoAbatimento" + s), QString());
        EXPECT_EQ(T(f, "txtNomeSacado" + s), QStringLiteral("MERCADO CENTRAL DE ALIMENTOS S.A."));
        EXPECT_EQ(T(f, "txtCPFCNPJSacado" + s), QStringLiteral("CNPJ: 04.252.011/0001-10"));
        // Only the street is put in capitals; the complement keeps its case, and so do the
        // district and city on the next line.
        EXPECT_EQ(T(f, "txtEnderecoSacado" + s), QStringLiteral("AVENIDA DAS PALMEIRAS, 1500   Galpão 3"));
        EXPECT_EQ(T(f, "txtCEPSacado" + s), QStringLiteral("78005-000    Centro    Cuiabá    MT"));
        EXPECT_EQ(T(f, "txtNomeSacadorAvalista" + s), QStringLiteral("JOSÉ DA SILVA"));
        EXPECT_EQ(T(f, "lblInstrucoes" + s),
                  QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do beneficiário.)"));
        EXPECT_EQ(LogosVisiveis(s.isEmpty() ? f.QRSubDetail1 : f.bandDetalhe),
                  QStringList{s.isEmpty() ? QStringLiteral("imgNomeBancoItau") : QStringLiteral("imgNomeBancoItau3")});
    }
    // The standard lines come first, protest before interest, and the title's own instruction
    // last. The 123 cents print as 1,23.
    EXPECT_EQ(f.Instrucoes(), (QStringList{QStringLiteral("Protestar em 15/04/2025"),
                                           QStringLiteral("Cobrar juros de R$ 1,23 por dia de atraso para pagamento a partir de 16/03/2025"),
                                           QStringLiteral("Não receber após 30 dias do vencimento.")}));
    EXPECT_EQ(T(f, "lblLocalPagamento"), QStringLiteral("Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)"));

    // The compensation sheet carries the typeable line and the bars of the same barcode; the
    // receipt shows its large heading and no line.
    EXPECT_EQ(T(f, "txtLinhaDigitavel3"), linha);
    EXPECT_EQ(f.CodigoBarras.Codigo, t.CodigoBarra().Codigo);
    EXPECT_EQ(T(f, "txtLinhaDigitavel"), QString());
    EXPECT_TRUE(f.Controle("lblReciboSacado").visible);
    EXPECT_FALSE(f.Controle("lblReciboPagador").visible);

    // The defaults of a new title print the receipt and the compensation sheet on one page.
    const auto paginas = f.QRBoleto.render();
    ASSERT_EQ(paginas.pageCount(), 1);
    const QStringList textos = paginas.pageTexts(0);
    EXPECT_TRUE(textos.contains(QStringLiteral("Recibo do Pagador")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Autenticação mecânica - Ficha de Compensação")));
    // These two parts are off by default, so their captions must be absent and not merely on
    // another page.
    EXPECT_FALSE(textos.contains(QStringLiteral("Comprovante de Entrega")));
    EXPECT_FALSE(textos.contains(QStringLiteral("Ficha de Registro")));
    // Stays false when no element has the name, so a missing picture fails the test just as a
    // wrong one does.
    bool barras = false;
    for (const auto& e : paginas.pages[0])
        if (e.element.name == u"imgCodigoBarras3") barras = e.element.image == t.CodigoBarra().Imagem();
    EXPECT_TRUE(barras) << "the compensation sheet prints the bars of the title's barcode";
}

TEST(FormularioBoleto, PayerAndGuarantorDocumentsTakeTheirMasks)
{
    struct Caso {
        TTipoInscricao tipo;
        const char* numero;
        const char* sacado;
        const char* avalista;
    };
    // A number one digit short is aligned to the right in its mask, with a blank in the free
    // place: 2345678909 gives "CPF:  23.456.789-09" with two blanks. For tiOutro the two parties
    // differ: the payer's number prints bare, while the guarantor's takes the CNPJ mask and
    // caption.
    const Caso casos[] = {
        {tiPessoaFisica, "12345678909", "CPF: 123.456.789-09", "CPF: 123.456.789-09"},
        {tiPessoaFisica, "2345678909", "CPF:  23.456.789-09", "CPF:  23.456.789-09"},
        {tiPessoaJuridica, "04252011000110", "CNPJ: 04.252.011/0001-10", "CNPJ: 04.252.011/0001-10"},
        {tiOutro, "04252011000110", "04252011000110", "CNPJ: 04.252.011/0001-10"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        TgbTitulo t = TituloCompleto();
        // Both parties get the same type and number, so any difference between the two boxes comes
        // from the form's rules and not from the data.
        t.Sacado.TipoInscricao = t.SacadoAvalista.TipoInscricao = c.tipo;
        t.Sacado.NumeroCPFCGC = t.SacadoAvalista.NumeroCPFCGC = QString::fromLatin1(c.numero);
        TBoleto f;
        PreencheBoleto(t, f);
        for (const QString& s : {QString(), QStringLiteral("3")}) {
            EXPECT_EQ(T(f, "txtCPFCNPJSacado" + s), QString::fromLatin1(c.sacado));
            EXPECT_EQ(T(f, "txtCNPJSacadorAvalista" + s), QString::fromLatin1(c.avalista));
        }
    }

    // Without a guarantor the line keeps its caption and nothing else.
    TgbTitulo t = TituloCompleto();
    // Resets the whole guarantor, type included, not just the name.
    t.SacadoAvalista = {};
    TBoleto f;
    PreencheBoleto(t, f);
    EXPECT_EQ(T(f, "lblSacadorAvalista3"), QStringLiteral("Sacador / Avalista "));
    EXPECT_EQ(T(f, "txtNomeSacadorAvalista3"), QString());
    EXPECT_EQ(T(f, "txtCNPJSacadorAvalista3"), QString());
}

TEST(FormularioBoleto, InstructionLines)
{
    struct Caso {
        const char* nome;
        const char* banco;
        std::function<void(TgbTitulo&)> prepara;
        QStringList linhas;
    };
    const QString propria = QStringLiteral("Não receber após 30 dias do vencimento.");
    // Each case removes the lines it does not look at, so that the list compared holds only the
    // lines in question, in their order.
    const Caso casos[] = {
        {"no standard lines", "341", [](TgbTitulo& t) { t.GeraObsevacaoPadraoVariaveis = 0; }, {propria}},
        {"bank 329 puts its own first", "329", [](TgbTitulo& t) { t.DataMoraJuros = {}; t.ValorMoraJuros = {}; },
         {propria, QStringLiteral("Protestar em 15/04/2025")}},
        {"rebate without a date names the due date and a dated discount its date", "341",
         [](TgbTitulo& t) {
             // With protest and interest gone, rebate and discount remain. The rebate has no date
             // of its own and falls back to the due date, 15/03/2025; the discount names
             // 10/03/2025. The 123456789 cents also check both thousands separators: 1.234.567,89.
             t.DataProtesto = {};
             t.ValorMoraJuros = {};
             t.ValorAbatimento = Money::fromCents(1050);
             t.ValorDesconto = Money::fromCents(123456789);
             t.DataDesconto = QDate(2025, 3, 10);
         },
         {QStringLiteral("Conceder abatimento de R$ 10,50 para pagamento até 15/03/2025"),
          QStringLiteral("Conceder desconto de R$ 1.234.567,89 para pagamento até 10/03/2025"), propria}},
        {"undated discount and interest", "341",
         [](TgbTitulo& t) {
             // Unlike the rebate, a discount without a date does not fall back to the due date:
             // the phrase about payment is dropped. Interest without a date likewise loses its "a
             // partir de".
             t.DataProtesto = {};
             t.DataMoraJuros = {};
             t.ValorDesconto = Money::fromCents(500);
         },
         {QStringLiteral("Conceder desconto de R$ 5,00"), QStringLiteral("Cobrar juros de R$ 1,23 por dia de atraso"), propria}},
        {"correspondent 320 adds the assignment lines", "341",
         [](TgbTitulo& t) {
             // The standard lines are off, yet the assignment lines appear, so they depend on the
             // correspondent alone. They follow the title's own instruction, and both the CNPJ and
             // the postal code print without a mask.
             t.GeraObsevacaoPadraoVariaveis = 0;
             t.Cedente.ContaBancaria.BancoCorrespondente = QStringLiteral("320");
         },
         {propria, QStringLiteral("Titulo cedido fiduciariamente, não pagar diretamente a Frigorífico Boa Carne Ltda"),
          QStringLiteral("Frigorífico Boa Carne Ltda CNPJ: 12345678000195"),
          QStringLiteral("Rodovia BR 163, km 12 - 78740000 Distrito Industrial Rondonópolis MT")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TgbTitulo t = TituloCompleto(c.banco);
        c.prepara(t);
        TBoleto f;
        PreencheBoleto(t, f);
        EXPECT_EQ(f.Instrucoes(), c.linhas);
        // The box on the compensation sheet must hold the very lines that Instrucoes returns,
        // joined by line breaks.
        EXPECT_EQ(T(f, "txtInstrucoes3"), c.linhas.join(u'\n'));
    }
}

TEST(FormularioBoleto, HeaderAndBoxesFollowTheBank)
{
    struct Caso {
        const char* nome;
        const char* banco;
        const char* correspondente;
        const char* logoRecibo;   // empty: none
        // The receipt and the compensation sheet have separate expected names because a logo may
        // replace the name on one of them only, as 707 does on the receipt.
        const char* nomeRecibo;
        const char* nomeFicha;
        const char* codigo;
        const char* local;
    };
    // The payment label puts in the name printed on the compensation sheet, so a bank shown by its
    // logo alone leaves a blank before the bracket: "Agência )". With a correspondent, 237 drops
    // the bracketed text, and through 707 its code also changes from 237-2 to 237-4.
    const Caso casos[] = {
        {"logo without name", "033", "", "imgNomeBancoSantander", "", "", "033-7",
         "Local de Pagamento (Pagável preferencialmente em qualquer Agência )"},
        {"logo and name", "356", "", "imgNomeBancoReal", "Banco Real ABN AMRO", "Banco Real ABN AMRO", "356-5",
         "Local de Pagamento (Pagável preferencialmente em qualquer Agência Banco Real ABN AMRO)"},
        {"logo over the name", "707", "", "imgNomeBancoDaycoval1", "", "DAYCOVAL", "707-2",
         "Local de Pagamento (Pagável preferencialmente em qualquer Agência DAYCOVAL)"},
        {"no logo", "237", "", "", "BRADESCO S.A.", "BRADESCO S.A.", "237-2",
         "Local de Pagamento (Pagável preferencialmente em qualquer Agência BRADESCO S.A.)"},
        {"237 through 229", "237", "229", "", "BRADESCO S.A.", "BRADESCO S.A.", "237-2", "Local de Pagamento"},
        {"237 through 707", "237", "707", "", "BRADESCO S.A.", "BRADESCO S.A.", "237-4", "Local de Pagamento"},
        {"748", "748", "", "imgNomeBancoSicredi", "", "", "748-X",
         "Local de Pagamento (Pagável preferencialmente em qualquer Agência )"},
        {"001", "001", "", "", "Banco do Brasil SA", "Banco do Brasil SA", "001-9", "Local de Pagamento"},
        {"409", "409", "", "", "UNIBANCO", "UNIBANCO", "409-0",
         "Local de Pagamento:   Até o vencimento pagável em qualquer Banco."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TgbTitulo t = TituloCompleto(c.banco);
        t.Cedente.ContaBancaria.BancoCorrespondente = QString::fromLatin1(c.correspondente);
        // Written in mixed case on purpose for the check below: most forms put it in capitals, and
        // 409 must leave it as typed.
        t.LocalPagamento = QStringLiteral("Pagável em qualquer banco");
        TBoleto f;
        PreencheBoleto(t, f);
        const QString logo = QString::fromLatin1(c.logoRecibo);
        EXPECT_EQ(LogosVisiveis(f.QRSubDetail1), logo.isEmpty() ? QStringList() : QStringList{logo});
        // Only the number of logos is checked here, because the names on this sheet differ from
        // those on the receipt: imgNomeBancoItau there is imgNomeBancoItau3 here.
        EXPECT_EQ(LogosVisiveis(f.bandDetalhe).size(), logo.isEmpty() ? 0 : 1);
        EXPECT_EQ(T(f, "txtNomeBanco"), QString::fromUtf8(c.nomeRecibo));
        EXPECT_EQ(T(f, "txtNomeBanco3"), QString::fromUtf8(c.nomeFicha));
        EXPECT_EQ(T(f, "txtCodigoBanco3"), QString::fromLatin1(c.codigo));
        EXPECT_EQ(T(f, "lblLocalPagamento3"), QString::fromUtf8(c.local));
        // The view compares characters; comparing the two const char pointers directly would
        // compare addresses.
        const bool b409 = QLatin1StringView(c.banco) == "409";
        EXPECT_EQ(T(f, "txtLocalPagamento3"), b409 ? t.LocalPagamento : t.LocalPagamento.toUpper());
        // Bank 001 prints the payment place one size smaller than the others in the table.
        EXPECT_EQ(f.Controle("txtLocalPagamento3").font.size, QLatin1StringView(c.banco) == "001" ? 7 : 8);
        if (QLatin1StringView(c.correspondente) == "707") {
            // The correspondent's name is joined to the beneficiary's after a slash, so the box
            // names both.
            EXPECT_EQ(T(f, "txtNomeCedente3"), QStringLiteral("FRIGORÍFICO BOA CARNE LTDA / BANCO DAYCOVAL S.A"));
        }
    }
}

TEST(FormularioBoleto, ValueBoxesAndWalletRules)
{
    // Registered collection: the amounts above 0 print; 341 unregistered prints none of them.
    TgbTitulo t = TituloCompleto();
    t.DescontoAbatimento = Money::fromCents(1000);
    t.ValorCobrado = Money::fromCents(122456);
    // A negative amount is not above zero, so its box must stay empty instead of printing -0,05.
    t.ValorOutrosCreditos = Money::fromCents(-5);
    {
        // The block gives each filling its own form; a reused one could still hold texts from the
        // filling before.
        TBoleto f;
        PreencheBoleto(t, f);
        EXPECT_EQ(T(f, "txtDescontoAbatimento3"), QStringLiteral("10,00"));
        EXPECT_EQ(T(f, "txtValorCobrado3"), QStringLiteral("1.224,56"));
        EXPECT_EQ(T(f, "txtOutrosAcrescimos3"), QString());
        EXPECT_EQ(T(f, "lblOutrasDeducoes3"), QStringLiteral("(-) Outras Deduções"));
    }
    t.CobrancaRegistrada = 0;
    {
        TBoleto f;
        PreencheBoleto(t, f);
        // The same title, no longer registered, loses captions as well as amounts, and the wallet
        // disappears from the receipt too.
        for (const char* n : {"txtCarteira3", "txtDescontoAbatimento3", "txtValorCobrado3", "lblOutrasDeducoes3",
                              "lblOutrosAcrescimos3", "txtCarteira"})
            EXPECT_EQ(T(f, n), QString()) << n;
    }
    // Bank 033, wallet 101: "RCR".
    TgbTitulo s = TituloCompleto("033");
    s.Carteira = QStringLiteral("101");
    s.NossoNumero = QStringLiteral("1234567");
    TBoleto f;
    PreencheBoleto(s, f);
    // The box shows a short text for this wallet, not the 101 stored in the title.
    EXPECT_EQ(T(f, "txtCarteira"), QStringLiteral("RCR"));
    // Bank 399 registered on the generic form: species "PD", currency "REAL".
    TgbTitulo h = TituloCompleto("399");
    h.NossoNumero = QStringLiteral("1234567890");
    h.Cedente.ContaBancaria.DigitoConta = QStringLiteral("67");
    TBoleto g;
    PreencheBoleto(h, g);
    // For a registered title of 399, FormatarBoleto leaves the species empty, so "PD" has to come
    // from the form's filling.
    EXPECT_EQ(T(g, "txtEspecieDocumento3"), QStringLiteral("PD"));
    EXPECT_EQ(T(g, "txtEspecieMoeda3"), QStringLiteral("REAL"));
    EXPECT_EQ(T(g, "txtCodigoBaixa3"), QStringLiteral("1234567890-3"));
}

TEST(FormularioBoleto, ReceiptLineBeneficiaryAddressAndTheFourParts)
{
    TgbTitulo t = TituloCompleto();
    // Prints the typeable line on the receipt as well. The heading changes with it:
    // lblReciboPagador is shown in place of the large lblReciboSacado.
    t.Cedente.LinhaDigitavelRecibPagador = QStringLiteral("1");
    // Only the ready-made line is cleared; the separate address parts stay filled and must not be
    // used to replace it.
    t.Cedente.EnderecoCedente.clear();
    t.ImprimeComprovanteEntrega = aSim;
    t.ImprimeFichaRegistro = tSim;
    TBoleto f;
    PreencheBoleto(t, f);

    EXPECT_EQ(T(f, "txtLinhaDigitavel"), t.CodigoBarra().LinhaDigitavel());
    EXPECT_TRUE(f.Controle("lblReciboPagador").visible);
    EXPECT_FALSE(f.Controle("lblReciboSacado").visible);

    // Without an address line the name moves into its place, at the box's left edge.
    const double px = 25.4 / 96;
    // The suffix 2 is the registration sheet, which joins the receipt and the compensation sheet
    // in this rule.
    for (const QString& s : {QString(), QStringLiteral("2"), QStringLiteral("3")}) {
        const PosicaoCedente& pc = PosicaoCedenteDaParte(s);
        EXPECT_FALSE(f.Controle("txtEnderecoCedente" + s).visible);
        // The expected positions are in screen pixels at 96 to the inch and the control's
        // rectangle in millimetres, so px converts: 8 pixels are 8 * 25.4 / 96, about 2.117 mm.
        // The small tolerance absorbs floating-point rounding.
        EXPECT_NEAR(f.Controle("txtNomeCedente" + s).rect.top(), pc.semNomeTopo * px, 1e-6);
        EXPECT_NEAR(f.Controle("txtNomeCedente" + s).rect.left(), 8 * px, 1e-6);
        EXPECT_NEAR(f.Controle("lblCedente" + s).rect.top(), pc.semRotuloTopo * px, 1e-6);
    }

    // The four parts: delivery proof, receipt and registration sheet on the first page, the
    // compensation sheet on the second.
    const auto paginas = f.QRBoleto.render();
    ASSERT_EQ(paginas.pageCount(), 2);
    EXPECT_TRUE(paginas.pageTexts(0).contains(QStringLiteral("Comprovante de Entrega")));
    EXPECT_TRUE(paginas.pageTexts(0).contains(QStringLiteral("Ficha de Registro")));
    EXPECT_TRUE(paginas.pageTexts(0).contains(QStringLiteral("(  ) Não existe n. indicado")));
    EXPECT_TRUE(paginas.pageTexts(1).contains(t.CodigoBarra().LinhaDigitavel()));
    // The controls of the delivery proof carry the suffix Entrega instead of a number.
    EXPECT_EQ(T(f, "txtNossoNumeroEntrega"), QStringLiteral("109/12345678-4"));
    EXPECT_EQ(T(f, "txtValorDocumentoEntrega"), QStringLiteral("1.234,56"));
    EXPECT_EQ(T(f, "txtNomeSacadoEntrega"), QStringLiteral("MERCADO CENTRAL DE ALIMENTOS S.A."));
    EXPECT_EQ(T(f, "txtNossoNumero2"), QStringLiteral("109/12345678-4"));
    // Asks whether the control exists at all, which is a different question from whether it is
    // hidden or empty.
    EXPECT_FALSE(f.TemControle("txtNomeSacadorAvalista2")) << "the registration sheet has no guarantor line";
}

TEST(FormularioBoleto, AnInvalidNossoNumeroStopsEverythingBeforeOutput)
{
    tulva::test::AnsweringPrintServices servicos;
    const QDir pasta(PastaPdfBoleto());
    // The folder may already hold files from elsewhere, so the listing is taken before the calls
    // and compared afterwards, instead of expecting an empty folder.
    const auto antes = pasta.entryList(QDir::Files);
    struct Caso { const char* nossoNumero; const char* mensagem; };
    // An empty number and one of zeros share a message that quotes the number in brackets; a
    // letter in the number gives the message of a failed number conversion.
    const Caso casos[] = {{"", "Nosso Número em branco ou Inválido ()!"},
                          {"000", "Nosso Número em branco ou Inválido (000)!"},
                          {"12A4", "'12A4' não é um número válido."}};
    for (const Caso& c : casos) {
        // One bank for each form: generic, 104, 021 and the unregistered 399. The check therefore
        // has to come before or inside each way of filling.
        for (const char* banco : {"341", "104", "021", "399"}) {
            TgbTitulo t = TituloCompleto(banco);
            // Needed for 399, which takes the unregistered form only when this is 0.
            t.CobrancaRegistrada = 0;
            t.NossoNumero = QString::fromLatin1(c.nossoNumero);
            // GerarPDF receives this list by reference. The entry already in it shows that a
            // failed call neither clears the list nor adds to it.
            QStringList instrucoes{QStringLiteral("anterior")};
            // Returns the message instead of letting the error escape, so the three ways of output
            // are compared by text and a call that does not raise fails with "(no error)".
            const auto mensagem = [&](auto acao) {
                try { acao(); } catch (const Error& e) { return QString::fromUtf8(e.what()); }
                return QStringLiteral("(no error)");
            };
            EXPECT_EQ(mensagem([&] { t.Visualizar(); }), QString::fromUtf8(c.mensagem)) << banco;
            EXPECT_EQ(mensagem([&] { t.Imprimir(); }), QString::fromUtf8(c.mensagem)) << banco;
            EXPECT_EQ(mensagem([&] { t.GerarPDF(QStringLiteral("V"), {}, instrucoes); }), QString::fromUtf8(c.mensagem)) << banco;
            EXPECT_EQ(instrucoes, QStringList{QStringLiteral("anterior")});
        }
    }
    // An error alone would not prove that nothing was shown, so the preview pages and the folder
    // are checked as well.
    EXPECT_TRUE(servicos.previewPages.empty());
    EXPECT_EQ(pasta.entryList(QDir::Files), antes);

    // A bank without rules fails with the bank's message.
    TgbTitulo t = TituloCompleto("229");
    // The code is replaced once the title is complete. Its nosso número is valid, so the failure
    // cannot come from the check tested above.
    t.Cedente.ContaBancaria.Banco.setCodigo(u"998");
    QStringList instrucoes;
    EXPECT_THROW(t.GerarPDF(QStringLiteral("X"), {}, instrucoes), Error);
}

TEST(FormularioBoleto, FormChosenByBankAndRegistration)
{
    struct Caso { const char* banco; int registrada; const char* nossoNumero; FormaBoleto forma; };
    // Registration matters for 399, which changes form with it, but not for 341, which stays on
    // the generic form even when unregistered.
    const Caso casos[] = {{"399", 0, "12345", FormaBoleto::SemRegistro}, {"399", 1, "1234567890", FormaBoleto::Generico},
                          {"104", 1, "14000000000000123", FormaBoleto::B104}, {"021", 1, "12345678", FormaBoleto::B021},
                          {"341", 0, "12345678", FormaBoleto::Generico}};
    for (const Caso& c : casos) {
        TgbTitulo t = TituloCompleto(c.banco);
        t.CobrancaRegistrada = c.registrada;
        t.NossoNumero = QString::fromLatin1(c.nossoNumero);
        // Set for every case to keep the loop simple, although the other tests give these two
        // fields only to titles of 399.
        t.Cedente.ContaBancaria.DigitoConta = QStringLiteral("67");
        t.DataJuliana = QStringLiteral("0745");
        const auto f = FormularioBoleto(t);
        // The generic form is what remains when no cast succeeds, so a further form class needs a
        // branch of its own here or it would be reported as Generico.
        const FormaBoleto forma = dynamic_cast<TBoletoSemRegistro*>(f.get()) ? FormaBoleto::SemRegistro
                                  : dynamic_cast<TBoleto104*>(f.get())      ? FormaBoleto::B104
                                  : dynamic_cast<TBoleto021*>(f.get())      ? FormaBoleto::B021
                                                                            : FormaBoleto::Generico;
        EXPECT_EQ(forma, c.forma) << c.banco << " " << c.registrada;
    }
}

TEST(FormularioBoleto, Bank021PrintsItsAsbaceKey)
{
    TgbTitulo t = TituloCompleto("021");
    // A text that no barcode could produce, so the first filling shows clearly whether the key was
    // taken from the title or calculated.
    t.ChaveASBACE = QStringLiteral("do chamador");
    t.Cedente.ContaBancaria.BancoCorrespondente = QStringLiteral("707");
    TBoleto021 f;
    PreencheBoleto021(t, f);
    // The receipt printed no typeable line: the key is what the caller left in the title.
    EXPECT_EQ(T(f, "txtChaveASBACE1"), QStringLiteral("CHAVE ASBACE: do chamador"));
    EXPECT_EQ(LogosVisiveis(f.QRSubDetail1), QStringList{QStringLiteral("imgNomeBancoBanestes1")});
    EXPECT_TRUE(f.TemControle("imgNomeBancoEntregaBanestes"));
    // This form has no box for the bank's name on the compensation sheet at all, so asking for its
    // text would be the wrong check.
    EXPECT_FALSE(f.TemControle("txtNomeBanco3"));
    EXPECT_EQ(T(f, "txtCodigoBanco3"), QStringLiteral("021-3"));
    EXPECT_EQ(T(f, "lblLocalPagamento3"),
              QStringLiteral("Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)"));
    // Rule D1 only on the registration sheet; the compensation sheet never prints the address.
    EXPECT_EQ(T(f, "txtNomeCedente3"), QStringLiteral("FRIGORÍFICO BOA CARNE LTDA"));
    EXPECT_FALSE(f.Controle("txtEnderecoCedente3").visible);
    EXPECT_TRUE(f.Controle("txtEnderecoCedente").visible);

    // With the line on the receipt the barcode was read first: the key is the free field.
    t.Cedente.LinhaDigitavelRecibPagador = QStringLiteral("1");
    t.ImprimeFichaRegistro = tSim;
    TBoleto021 g;
    PreencheBoleto021(t, g);
    // The free field is the end of the barcode: skipping 19 of the 44 digits leaves the last 25.
    const QString livre = t.CodigoBarra().Codigo.mid(19);
    for (const char* n : {"txtChaveASBACE1", "txtChaveASBACE2", "txtChaveASBACE3"})
        EXPECT_EQ(T(g, n), QStringLiteral("CHAVE ASBACE: ") + livre) << n;
    // The correspondent 707 set at the start is still in the title; its name joins the
    // beneficiary's here, while the compensation sheet above keeps the beneficiary alone.
    EXPECT_EQ(T(g, "txtNomeCedente2"), QStringLiteral("FRIGORÍFICO BOA CARNE LTDA / BANCO DAYCOVAL S.A"));
}

TEST(FormularioBoleto, Bank104AlwaysPrintsTheLineOnTheReceipt)
{
    TgbTitulo t = TituloCompleto("104");
    t.NossoNumero = QStringLiteral("14000000000000123");
    // "S" names the Sacador/Avalista as responsible for the instructions; the empty value set
    // further down names the beneficiary.
    t.Cedente.ContaBancaria.BoletoResponsabilidade = QStringLiteral("S");
    t.ImprimeFichaRegistro = tSim;
    TBoleto104 f;
    PreencheBoleto104(t, f);
    // The receipt's line is in a control with the suffix 4 on this form. The title does not ask
    // for a line on the receipt, which is what makes this a check that it is always printed.
    EXPECT_EQ(T(f, "txtLinhaDigitavel4"), t.CodigoBarra().LinhaDigitavel());
    EXPECT_EQ(T(f, "txtLinhaDigitavel3"), t.CodigoBarra().LinhaDigitavel());
    EXPECT_EQ(T(f, "lblInstrucoes"), QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista)"));
    // The registration sheet's caption has a full stop before the bracket and the receipt's has
    // none, so the two texts cannot share one constant.
    EXPECT_EQ(T(f, "lblInstrucoes2"), QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista.)"));
    EXPECT_EQ(T(f, "lblLocalPagamento3"), QStringLiteral("Local de Pagamento"));
    EXPECT_EQ(T(f, "lblMoraMulta3"), QStringLiteral("(+) Mora/Multa/Juros"));
    EXPECT_EQ(T(f, "txtNomeBanco3"), QString());
    EXPECT_FALSE(f.TemControle("txtCIP3"));
    EXPECT_EQ(LogosVisiveis(f.bandDetalhe).size(), 1);
    EXPECT_TRUE(T(f, "QRMemo1").startsWith(QStringLiteral("SAC CAIXA: 0800 726 0101")));
    // The title is reused with a new form, so the only thing that changes between the two fillings
    // is this field.
    t.Cedente.ContaBancaria.BoletoResponsabilidade.clear();
    TBoleto104 g;
    PreencheBoleto104(t, g);
    EXPECT_EQ(T(g, "lblInstrucoes3"), QStringLiteral("Instruções (Texto de Responsabilidade do Beneficiário)"));
}

TEST(FormularioBoleto, UnregisteredBank399)
{
    TgbTitulo t = TituloCompleto("399");
    t.CobrancaRegistrada = 0;
    t.NossoNumero = QStringLiteral("12345");
    t.DataJuliana = QStringLiteral("0745");
    t.Parcela = QStringLiteral("02/05");
    // Asks for the check digit, so that its absence from the nosso número box below is the form's
    // rule and not a missing option.
    t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
    t.Cedente.ContaBancaria.BancoCorrespondente = QStringLiteral("320");
    // Here the street and the complement each hold a complete address line, because this form
    // prints them as they stand in two boxes of their own.
    t.Cedente.Endereco.Rua = QStringLiteral("Rodovia BR 163, km 12, Sala 2, Distrito Industrial");
    t.Cedente.Endereco.Complemento = QStringLiteral("78740-000 Rondonópolis MT");
    t.GeraObsevacaoPadraoVariaveis = 0;
    TBoletoSemRegistro f;
    PreencheBoletoSemRegistro(t, f);
    // This title has no leading blank and puts the bank between hyphens, unlike the generic
    // form's.
    EXPECT_EQ(f.QRBoleto.title, QStringLiteral("Cobrança - 000123-1 - HSBC - Sacado: Mercado Central de Alimentos S.A."));
    EXPECT_EQ(T(f, "txtNossoNumero3"), QStringLiteral("12345")) << "no check digit on this form";
    EXPECT_EQ(T(f, "txtAgenciaCodigoCedente3"), t.Cedente.CodigoCedente);
    // These boxes exist on the form but stay empty; reading their text through Controle checks
    // that nothing was written to them.
    for (const char* n : {"txtEspecieDocumento3", "txtAceite3", "txtDataProcessamento3", "txtCodigoBaixa3", "txtLinhaDigitavel"})
        EXPECT_EQ(T(f, n), QString()) << n;
    EXPECT_EQ(T(f, "txtEspecieMoeda3"), QStringLiteral("REAL"));
    EXPECT_EQ(T(f, "txtParcela"), QStringLiteral("02/05"));
    EXPECT_EQ(T(f, "txtParcela3"), QStringLiteral("02/05"));
    // The CNPJ is joined to the name after six blanks and prints without a mask.
    EXPECT_EQ(T(f, "txtNomeCedente3"), QStringLiteral("FRIGORÍFICO BOA CARNE LTDA      CNPJ: 12345678000195"));
    EXPECT_FALSE(f.Controle("txtEnderecoCedente").visible);
    EXPECT_EQ(T(f, "txtCedenteRuaNumeroComplementoBairro"), t.Cedente.Endereco.Rua);
    EXPECT_EQ(T(f, "txtCedenteCEPEstado"), t.Cedente.Endereco.Complemento);
    EXPECT_EQ(T(f, "lblCedente3"), QStringLiteral("Cedente"));
    EXPECT_EQ(T(f, "lblReciboSacado"), QStringLiteral("Recibo do Sacado"));
    EXPECT_EQ(T(f, "txtNomeBanco3"), QStringLiteral("HSBC"));
    EXPECT_EQ(T(f, "lblLocalPagamento3"), QStringLiteral("Local de Pagamento (Pagar preferencialmente em agência do HSBC)"));
    EXPECT_EQ(LogosVisiveis(f.bandDetalhe), QStringList{QStringLiteral("imgNomeBanco3")});
    // With correspondent 320 this form adds two lines, without the "Titulo cedido" line of the
    // generic form. The address is still composed from the parts, so the number follows the full
    // street line and "km 12" appears twice.
    EXPECT_EQ(f.Instrucoes(), (QStringList{QStringLiteral("Não receber após 30 dias do vencimento."),
                                           QStringLiteral("Frigorífico Boa Carne Ltda CNPJ: 12345678000195"),
                                           QStringLiteral("Rodovia BR 163, km 12, Sala 2, Distrito Industrial, km 12 - 78740000 "
                                                          "Distrito Industrial Rondonópolis MT")}));
    // The receipt prints no typeable line on this form, so the compensation sheet is where it has
    // to be.
    EXPECT_EQ(T(f, "txtLinhaDigitavel3"), t.CodigoBarra().LinhaDigitavel());
}

} // namespace
