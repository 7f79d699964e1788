// Banco Bradesco's supplier payments in CNAB 240: credits, PIX, boletos, bills with the FGTS
// segment and taxes, in the shared CNAB 240 procedure (EscritorPagamento240.h) with the bank's
// own forms of the headers and of segments A and B, and its checks.
#include "payments/payment_files/PagamentosBancos.h"

#include "bank_files/Colunas.h"
#include "payments/payment_files/CamposPagamento.h"
#include "payments/payment_files/EscritorPagamento240.h"
#include "payments/payment_files/LinhaArquivo.h"

namespace tulva::payments {

using namespace bank_files;

namespace {

// The code as text, for the record fields. Compensacao compares the supplier's bank as the number
// 237, so the two have to change together.
const QString kBanco = QStringLiteral("237");

// Shared by the clearing code and the choice of records, so a PIX modality added here changes both
// at once.
bool Pix(const QString& m) { return m == u"45" || m == u"47"; }

// The batch's layout version by its modality.
QString VersaoLote(const LinhaRegistro& l)
{
    const QString m = Modalidade(l);
    // Adding a modality means touching this function and the registros function in forma. Boletos
    // share one version, while 11 and the taxes share another although they take different
    // records.
    if (Em(m, {"30", "31"})) return QStringLiteral("040");
    if (Em(m, {"11", "16", "17", "18", "21", "22", "23", "24"})) return QStringLiteral("012");
    // Credits and PIX end here, and so does a modality that no list names; nothing is refused at
    // this point.
    return QStringLiteral("045");
}

// Positions 18-20 of segment A, the clearing: PIX "009"; to another bank "700" for a DOC, "018"
// for a TED; "000" otherwise.
QString Compensacao(const LinhaRegistro& l)
{
    const QString m = Modalidade(l);
    // Tested before the bank, so a PIX to an account at bank 237 still gets "009" and not "000".
    if (Pix(m)) return QStringLiteral("009");
    // Tested before the modality: a modality 03 or 41 whose supplier bank is 237 gets "000", and
    // only other banks reach the DOC and TED codes.
    if (Inteiro(l, QStringLiteral("CODIGO_BANCO_FORNECEDOR")) == 237) return QStringLiteral("000");
    if (m == u"03") return QStringLiteral("700");
    if (Em(m, {"41", "43", "44"})) return QStringLiteral("018");
    return QStringLiteral("000");
}

// FINALIDADE_DOC as the DOC's purpose in 2 (modality 03) or the TED's in 5 (41, 43, 44), then the
// account kind of both; blanks for the other modalities.
QString FinalidadeConta(const LinhaRegistro& l)
{
    // The three parts are 2, 5 and 2 characters wide and together fill the nine positions 218-226.
    // A part that does not apply is still returned as blanks, otherwise the later ones would
    // shift. Purpose 10 in modality 41 gives two blanks, "00010" and the account kind.
    const QString m = Modalidade(l);
    const QString finalidade = l.coluna(QStringLiteral("FINALIDADE_DOC")).trimmed();
    const QString doc = m == u"03" ? PreencheValor(l, QStringLiteral("FINALIDADE_DOC"), finalidade, Forma::Zeros, 2) : QString(2, u' ');
    const QString ted = Em(m, {"41", "43", "44"}) ? PreencheValor(l, QStringLiteral("FINALIDADE_DOC"), finalidade, Forma::Zeros, 5)
                                                  : QString(5, u' ');
    QString conta(2, u' ');
    if (Em(m, {"03", "41", "43", "44"})) {
        const QString tipo = l.coluna(QStringLiteral("TIPO_CONTA_TITULO_PAGAR")).trimmed();
        // Only types 02 and 12 give "PP"; every other value, an empty one included, counts as
        // "CC".
        conta = tipo == u"02" || tipo == u"12" ? QStringLiteral("PP") : QStringLiteral("CC");
    }
    return doc + ted + conta;
}

// Starts from the shared segment A and swaps two ranges, leaving the other positions as the shared
// layout has them. forma derives the PIX variant from this result, so both changes reach it too.
LayoutRegistro SegmentoA(const LayoutsBrasil& b)
{
    return SegmentoA240(b).trocando({
        {18,  20,  Forma::Igual,   Calc(Compensacao), "código de compensação"},
    }).trocando({
        {218, 226, Forma::Igual,   Calc(FinalidadeConta), "FINALIDADE_DOC"},
    });
}

// Supplies only what differs for this bank: its code, its layouts with the choice of records by
// modality, and its checks. It keeps no state of its own between calls.
class EscritorBradesco240 final : public EscritorPagamento240 {
protected:
    QString banco(const ExecucaoRemessaPagamento&) const override { return kBanco; }

    // Builds the plain segments first and derives the PIX ones from them, so a change to the plain
    // A or B also reaches the PIX variants in the positions they do not replace.
    FormaBanco forma(const ExecucaoRemessaPagamento& e, const LayoutsBrasil& brasil) const override
    {
        const LayoutRegistro a = SegmentoA(brasil);
        const LayoutRegistro b = SegmentoB240(brasil);
        // PIX: no account in A, the PIX data (the favoured party's registration, ISPB and
        // account kind) after the amounts; the key's type, the data and the key in B, and the QR
        // code's text in place of the address for modality 47.
        LayoutRegistro aPix = a.trocando({{21, 43, Forma::Brancos, Vazio()}}).trocando({{178, 217, Forma::Brancos, Col("INFORMACAO_PIX")}});
        // Each call swaps one unbroken run of positions. The second run covers 63-226 without a
        // gap: 65 positions for the PIX data and 99 for the key.
        LayoutRegistro bPix = b.trocando({
            {15,  17,  Forma::Brancos, Col("TIPO_CHAVE")},
        }).trocando({
            {63,  127, Forma::Brancos, Col("INFORMACAO_PIX")},
            {128, 226, Forma::Brancos, Col("CHAVE_PIX")},
        });
        // Derived from bPix, so it has to be built before bPix is moved into the result below.
        // Only the thirty positions 33-62 differ.
        LayoutRegistro bPixQrCode = bPix.trocando({{33, 62, Forma::Brancos, Col("PIX_QRCODE")}});
        return {
            .banco = kBanco,
            .leiaute = QStringLiteral("CNAB 240 do Bradesco"),
            .headerArquivo = HeaderArquivoPagamento240(e, kBanco, QStringLiteral("BANCO BRADESCO"), QStringLiteral("089"),
                                                       QStringLiteral("01600")),
            .headerLote = HeaderLote240(brasil, e, Calc(VersaoLote)),
            .segmentoA = a,
            .segmentoB = b,
            .segmentoW = brasil.segmentoW,
            .segmentoAPix = std::move(aPix),
            .segmentoBPix = std::move(bPix),
            .segmentoBPixQrCode = std::move(bPixQrCode),
            .registros = [](const QString& m) {
                // Picks the segments for an item. The lists have to agree with VersaoLote: a
                // boleto modality added here alone would go out under batch version 045.
                if (Em(m, {"01", "02", "03", "41", "43", "44"})) return Registros::Credito;
                if (Pix(m)) return Registros::CreditoPix;
                if (Em(m, {"30", "31"})) return Registros::Boleto;
                if (m == u"11") return Registros::Conta;
                // These are the modalities of version 012 without 11, which has its own records
                // above.
                if (Em(m, {"16", "17", "18", "21", "22", "23", "24"})) return Registros::Tributo;
                // A modality in none of the lists has no records in this layout.
                return Registros::Nenhum;
            },
        };
    }

    void verificaBanco(const LinhaArquivo& l, ExecucaoRemessaPagamento& e) override
    {
        // Each entry pairs a condition that is true for a wrong line with the message for it. The
        // table is built on the first call and reused; its lambdas capture nothing and read only
        // the line passed to them, so it can serve every line and every run.
        static const std::vector<VerificacaoPagamento> verificacoes{
            {[](const LinhaArquivo& l) { return Em(Modalidade(l), {"03", "41", "43", "44", "31"}) && l.vazio("CODIGO_BANCO_FORNECEDOR"); },
             QStringLiteral("Código banco fornecedor incorreto!")},
            {[](const LinhaArquivo& l) { return Modalidade(l) == u"31" && Favorecido237(l) && ContaIncompleta(l); },
             QStringLiteral("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!")},
            {[](const LinhaArquivo& l) {
                 // Modality 02 is checked here for the agency and its digit only, not for the
                 // account.
                 return Modalidade(l) == u"02" && (l.vazio("CODIGO_AGENCIA_FORNECEDOR") || l.vazio("DIGITO_AGENCIA_FORNECEDOR"));
             },
             QStringLiteral("Verifique a Agencia e dígito da Agência!")},
            {[](const LinhaArquivo& l) { return Em(Modalidade(l), {"01", "05"}) && ContaIncompleta(l); },
             QStringLiteral("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!")},
            {[](const LinhaArquivo& l) {
                 // For a DOC or TED the agency digit is not demanded, unlike in modality 02; the
                 // supplier's bank has its own entry at the top.
                 return Em(Modalidade(l), {"03", "41", "43", "44"})
                        && (l.vazio("CODIGO_AGENCIA_FORNECEDOR") || l.vazio("CONTA_CORRENTE") || l.vazio("DIGITO_CONTA_CORRENTE"));
             },
             QStringLiteral("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!")},
            {[](const LinhaArquivo& l) { return Modalidade(l) == u"31" && Favorecido237(l) && l.vazio("CARTEIRA"); },
             QStringLiteral("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!")},
            {[](const LinhaArquivo& l) { return Modalidade(l) == u"31" && Favorecido237(l) && l.vazio("NOSSO_NUMERO"); },
             QStringLiteral("O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!")},
            {NumeroTituloInvalido,
             QStringLiteral("Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!")},
            {[](const LinhaArquivo& l) { return Modalidade(l) == u"31" && LeituraCodigoBarrasIncorreta(l); },
             QStringLiteral("A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!")},
            {[](const LinhaArquivo& l) { return Modalidade(l) == u"31" && l.vazio("FATOR_VENCIMENTO"); },
             QStringLiteral("O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!")},
        };
        Verifica(verificacoes, l, e);
    }
};

} // namespace

void gera_pagamento_eletronico_bradescocnab240(void* janelaPagamento, void* janelaSenha)
{
    // A fresh writer for each run, alive until the procedure returns, so nothing carries over to
    // the next payment.
    EscritorBradesco240 escritor;
    ExecutaRemessaPagamento(janelaPagamento, janelaSenha, escritor);
}

} // namespace tulva::payments
