#pragma once

#include "bank_files/LayoutRegistro.h"
#include "payments/payment_files/Cnab240Pagamento.h"
#include "payments/payment_files/PagamentoBrasil.h"
#include "payments/payment_files/RemessaPagamento.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tulva::payments {

// The CNAB 240 supplier-payment file that Bradesco's writer and the bank registry's writer share:
// one procedure, on the frame of RemessaPagamento.h and the batches of Cnab240Pagamento.h. The
// file header (FEBRABAN's, with the bank, its name, the layout's version and density, and "PIX" at
// 172 for a payment with PIX items), one batch per service type and modality of Q_Lote (its header
// with the batch's version), each item of a batch in the records of its modality:
//
//   credits            segment A, segment B
//   PIX (45, 47)       segment A and B in their PIX forms, then J and J-52 in theirs
//   boletos (30, 31)   segment J, segment J-52
//   bills (11)         segment O, and segment W when the item's PAGAMENTO_FGTS is 1
//   taxes              segment N in the tribute's form
//
// the batch trailers (the batch's records and gross, six zeros at 60-65) and the file trailer.
// The records are Banco do Brasil's (PagamentoBrasil.h) with their differences: the company's
// reference of every detail is the item's TIPO and SEQUENCIAL_ITEM_PAGAMENTO ("D7141"), by which
// the return's readers find the item again; J's dates are the title's first due date, O's the
// bill's own; N's revenue code and the DARF's reference are filled with blanks. Each bank gives its
// forms of the headers and of A and B, the records of its modalities and its checks; an item of a
// modality without records, in no batch (no service type), or a DARF Simples without revenue is
// refused by name, so that every item is written exactly once and the trailers count what the
// file holds. The counts and totals are the run's own, which the validator compares with the
// lines written.
class EscritorPagamento240 : public EscritorPagamento {
public:
    enum class Registros { Nenhum, Credito, CreditoPix, Boleto, Conta, Tributo };

    // What a bank writes in its own way.
    struct FormaBanco {
        QString banco;   // positions 1-3 of every record, three characters
        QString leiaute; // the layout's name in a refusal
        bank_files::LayoutRegistro headerArquivo, headerLote, segmentoA, segmentoB, segmentoW;
        // The PIX forms of A and B (modalities 45 and 47), for a bank that has them.
        std::optional<bank_files::LayoutRegistro> segmentoAPix, segmentoBPix, segmentoBPixQrCode;
        std::function<Registros(const QString& modalidade)> registros;
    };

    QString programa() const override { return QStringLiteral("/*PRG #7863*/"); }
    int largura() const override { return 240; }
    // A payment without batches is written as it is (its file trailer alone), which the validator
    // refuses.
    bool terminaSemItens() const override { return false; }
    // The suppliers' CPF or CNPJ is not checked.
    bool verificaDocumento() const override { return false; }

    void comeca(ExecucaoRemessaPagamento& execucao) override;
    void verifica(const LinhaArquivo& linha, ExecucaoRemessaPagamento& execucao) override;
    void item(const LinhaArquivo& linha, ExecucaoRemessaPagamento& execucao) override;
    bank_files::RegistrosBanco arquivo(ExecucaoRemessaPagamento& execucao) override;

protected:
    // The bank's code in three characters, and its forms (brasil: Banco do Brasil's records with
    // that code, the tables the forms change).
    virtual QString banco(const ExecucaoRemessaPagamento& execucao) const = 0;
    virtual FormaBanco forma(const ExecucaoRemessaPagamento& execucao, const LayoutsBrasil& brasil) const = 0;
    // The bank's checks of one item, after the frame's (a settled title, a blank modality).
    virtual void verificaBanco(const LinhaArquivo& linha, ExecucaoRemessaPagamento& execucao) = 0;

private:
    std::unique_ptr<FormaBanco> forma_;
    std::unique_ptr<bank_files::LayoutRegistro> j_, jPix_, j52_, j52Pix_, j52PixQrCode_, o_, trailerLote_, trailerArquivo_;
    std::map<QString, bank_files::LayoutRegistro> tributos_; // segment N by modality
    LotesPagamento lotes_;
};

// One check of an item: when falha says so, its message is logged.
struct VerificacaoPagamento {
    std::function<bool(const LinhaArquivo&)> falha;
    QString mensagem;
};
void Verifica(const std::vector<VerificacaoPagamento>& verificacoes, const LinhaArquivo& linha, ExecucaoRemessaPagamento& execucao);

// What the CNAB 240 checks test (the others: CamposPagamento.h).
// A boleto's barcode data read wrong: its reference (CAMPO_LIVRE, or the NOSSO_NUMERO when the
// favoured bank is "237"), trimmed, of 4 characters or fewer, or no check digit or currency.
bool LeituraCodigoBarrasIncorreta(const LinhaArquivo& linha);

// The records the two writers share, in their FEBRABAN form, that each bank changes in a few
// positions (LayoutRegistro::trocando).
// File header: bank, the company's block (its agreement whole at 33-52), the bank's name, "1",
// the run's date and time, NUMERO_PAGAMENTO, the version, the density, and "PIX" at 172-191 for a
// payment with PIX items (REMESSA_PIX 1).
bank_files::LayoutRegistro HeaderArquivoPagamento240(const ExecucaoRemessaPagamento& execucao, const QString& banco,
                                                     const QString& nomeBanco, const QString& versao, const QString& densidade);
// Batch header: Banco do Brasil's with the batch's version, the agreement's first 9 at 33-52 and
// "01" at 223-224.
bank_files::LayoutRegistro HeaderLote240(const LayoutsBrasil& brasil, const ExecucaoRemessaPagamento& execucao, bank_files::Valor versao);
// Segment A: Banco do Brasil's with the clearing code as stored (CODIGO_COMPENSACAO), the favoured
// account whole, the company's reference, the service-type complement (COMP_TIPO_SERVICO),
// FINALIDADE_DOC in 5 and the account kind ("PP" or "CC") for modalities 41 and 43.
bank_files::LayoutRegistro SegmentoA240(const LayoutsBrasil& brasil);
// Segment B: Banco do Brasil's with a "0" at 226.
bank_files::LayoutRegistro SegmentoB240(const LayoutsBrasil& brasil);

} // namespace tulva::payments
