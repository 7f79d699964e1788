// The supplier payments in CNAB 240 of a bank without a writer of its own: the shared CNAB 240
// procedure (EscritorPagamento240.h) with the bank's code, name, layout version and recording
// density taken from the bank registry, its own segments A and B, the FGTS seal's segment W, and
// its checks.
#include "payments/payment_files/PagamentosBancos.h"

#include "payments/payment_files/CamposPagamento.h"
#include "payments/payment_files/EscritorPagamento240.h"
#include "payments/payment_files/LinhaArquivo.h"
#include "payments/payment_files/TextosPagamento.h"
#include "platform/Numbers.h"

namespace tulva::payments {

using namespace bank_files;

namespace {


// Keeps no state of its own: each override reads what it needs from the execution or the row, and
// the base class drives the run through them.
class EscritorCnab240 final : public EscritorPagamento240 {
protected:
    // The registry's bank code, Z(3): a longer one does not fit its field and the run stops.
    QString banco(const ExecucaoRemessaPagamento& e) const override { return RetZero(e.parametro(QStringLiteral("CODIGO_BANCO")).trimmed(), 3); }

    // Describes the bank's form as changes to Banco do Brasil's layouts: trocando replaces the
    // fields of the given positions and the rest stays as in the shared layout. A change to those
    // shared layouts therefore reaches this bank too.
    FormaBanco forma(const ExecucaoRemessaPagamento& e, const LayoutsBrasil& brasil) const override
    {
        const QString banco = this->banco(e);
        // The bank is compared as a number, so "41" and "041" both select the registry's version.
        const QString versao = e.parametro(QStringLiteral("VERSAO_LEIAUTE_ARQUIVO_PAGFOR")).trimmed();
        // The credits' batches carry "045", bank 41's the registry's version.
        const QString credito = platform::numberOrZero(banco) == 41 ? versao : QStringLiteral("045");
        // Worked out for each batch row, so one header layout serves batches of different
        // modalities: 30 gives "040", 16 gives "012" and 01 gives "045", or the registry's version
        // at bank 41. The credit version is captured by value because the layout is used after
        // this method has returned.
        const Valor versaoLote = Calc([credito](const LinhaRegistro& l) {
            const QString m = Modalidade(l);
            if (Em(m, {"30", "31"})) return QStringLiteral("040");
            if (Em(m, {"11", "16", "17", "18", "21", "22", "23", "24"})) return QStringLiteral("012");
            return credito;
        });
        // Only the agreement is used from this block here. Its first nine characters go to 33-41,
        // so "1234567" becomes 001234567, and 42-52 turn blank to complete the span.
        const EmpresaPagamento240 empresa(e);
        // The members are named in the order FormaBanco declares them, which C++ requires of
        // designated initialisers; a new one has to be inserted at its declared place.
        return {
            .banco = banco,
            .leiaute = QStringLiteral("CNAB 240 do banco %1").arg(e.parametro(QStringLiteral("CODIGO_BANCO")).trimmed()),
            .headerArquivo = HeaderArquivoPagamento240(e, banco, e.parametro(QStringLiteral("BANCO")), versao,
                                                       e.parametro(QStringLiteral("DENSIDADE_GRAVACAO_PAGFOR")).trimmed()),
            // The agreement in 9 with zeros in front; "01" at 223-224 for the credits only.
            .headerLote = HeaderLote240(brasil, e, versaoLote).trocando({
                {33,  41,  Forma::Zeros,   Fixo(empresa.convenio.left(9)), "CODIGO_CONVENIO_PAGAMENTO"},
                {42,  52,  Forma::Brancos, Vazio()},
            }).trocando({
                {223, 224, Forma::Brancos, Calc([](const LinhaRegistro& l) {
                     // An empty answer is padded to two blanks, so a batch of modality 01 shows
                     // "01" here and one of modality 30 shows nothing.
                     return Em(Modalidade(l), {"01", "02", "03", "05", "41", "43", "44", "45", "47"}) ? QStringLiteral("01") : QString();
                 })},
            }),
            .segmentoA = SegmentoA240(brasil),
            .segmentoB = SegmentoB240(brasil).trocando({
                {227, 232, Forma::Zeros,   Vazio()},
                {233, 240, Forma::Brancos, Vazio()},
            }),
            // Segment W carries the bank of the payment's own row.
            .segmentoW = SegmentoWLacre(RetZero(e.pagamento(QStringLiteral("CODIGO_BANCO")).trimmed().left(3), 3)),
            // No PIX: its modalities are refused.
            .segmentoAPix = std::nullopt,
            .segmentoBPix = std::nullopt,
            .segmentoBPixQrCode = std::nullopt,
            .registros = [](const QString& m) {
                // Chooses the records an item gets. The lists do not overlap, so their order is
                // free, and a modality in none of them falls to Nenhum. Adding one means looking
                // also at the batch version, the "01" of 223-224 and the checks in
                // verificaBanco(), which keep lists of their own.
                if (Em(m, {"01", "03", "05", "41", "43"})) return Registros::Credito;
                if (Em(m, {"30", "31"})) return Registros::Boleto;
                if (m == u"11") return Registros::Conta;
                if (Em(m, {"16", "17", "18"})) return Registros::Tributo;
                return Registros::Nenhum;
            },
        };
    }

    // Two kinds of check meet here: those that need only the item's row stand in the table, and
    // the one on the bank's registry comes after it because it reads the execution's parameters.
    void verificaBanco(const LinhaArquivo& l, ExecucaoRemessaPagamento& e) override
    {
        // Built on the first call and kept for later rows and runs, so a condition must take all
        // it needs from the row it is given and capture nothing from the current execution.
        static const std::vector<VerificacaoPagamento> verificacoes{
            {[](const LinhaArquivo& l) {
                 return Em(Modalidade(l), {"01", "03", "05", "41", "43", "30", "31"}) && l.vazio("CODIGO_BANCO_FORNECEDOR");
             },
             QStringLiteral("Código banco fornecedor incorreto!")},
            {[](const LinhaArquivo& l) {
                 // Modality 02 asks for the agency and its digit only; the account is required of
                 // 01, 03, 05, 41 and 43 in the next condition.
                 return Modalidade(l) == u"02" && (l.vazio("CODIGO_AGENCIA_FORNECEDOR") || l.vazio("DIGITO_AGENCIA_FORNECEDOR"));
             },
             QStringLiteral("Verifique a Agencia e dígito da Agência!")},
            {[](const LinhaArquivo& l) { return Em(Modalidade(l), {"01", "03", "05", "41", "43"}) && ContaIncompleta(l); },
             QStringLiteral("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!")},
            {[](const LinhaArquivo& l) { return Modalidade(l) == u"31" && Favorecido237(l) && l.vazio("CARTEIRA"); },
             QStringLiteral("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!")},
            {[](const LinhaArquivo& l) { return Modalidade(l) == u"31" && LeituraCodigoBarrasIncorreta(l); },
             QStringLiteral("A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!")},
            {[](const LinhaArquivo& l) { return Modalidade(l) == u"31" && l.vazio("FATOR_VENCIMENTO"); },
             QStringLiteral("O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!")},
            {NumeroTituloInvalido,
             QStringLiteral("Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!")},
        };
        // Applies the table to this row, with e receiving the failures. The texts are what the
        // user sees, so each has to match the condition beside it.
        Verifica(verificacoes, l, e);
        // The registry's check, once for every row.
        if (e.parametro(QStringLiteral("VERSAO_LEIAUTE_ARQUIVO_PAGFOR")).trimmed().isEmpty()
            || e.parametro(QStringLiteral("DENSIDADE_GRAVACAO_PAGFOR")).trimmed().isEmpty())
            e.falha(l, QStringLiteral("Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não estão preenchidos "
                                      "corretamente no Cadastro do Banco ")
                           + e.parametro(QStringLiteral("CODIGO_BANCO")).trimmed());
    }
};

} // namespace

void gera_pagamento_eletronico_cnab240(void* janelaPagamento, void* janelaSenha)
{
    // The writer lives on this stack frame for the whole run, and both window handles are passed
    // on untouched.
    EscritorCnab240 escritor;
    ExecutaRemessaPagamento(janelaPagamento, janelaSenha, escritor);
}

} // namespace tulva::payments
