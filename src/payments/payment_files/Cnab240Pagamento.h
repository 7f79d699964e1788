#pragma once

#include "bank_files/Cnab240.h"
#include "bank_files/LayoutRegistro.h"
#include "bank_files/RegistrosBanco.h"
#include "payments/payment_files/CamposPagamento.h"
#include "platform/Currency.h"

#include <QHash>
#include <QString>

#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

namespace tulva::payments {

class ExecucaoRemessaPagamento;
class LinhaArquivo;

// What the banks' CNAB 240 supplier-payment files share, above the kit's frame (Cnab240.h): the
// batches of the payment, the prefix of an item's records, and the segments whose layout the
// banks agree on (J-52, W).

// "1" for a natural person ("F"), otherwise "2".
bank_files::Valor Pessoa(const char* coluna);
// A date column written "ddMMyyyy"; empty when the column is (zeros by the form).
bank_files::Valor Dia(const char* coluna);

// The prefix of an item's record: 1-3 the bank, 4-7 the batch (NUMERO_LOTE), 8 "3", 9-13 the
// record's number in the batch, 14 the segment, 15-17 "000"; then the record's own fields.
std::vector<bank_files::Campo> PrefixoSegmento(const QString& banco, const char* segmento, std::initializer_list<bank_files::Campo> campos);

// Segment J-52, the payer, the favoured party and the drawer of a boleto after its segment J;
// banco fills positions 1-3.
bank_files::LayoutRegistro SegmentoJ52(bank_files::Valor banco);
// Segment W, the FGTS data after a bill's segment O, with the bank's code in 1-3.
bank_files::LayoutRegistro SegmentoW(const QString& banco);
// The bank registry's form of segment W: the seal alone, at 179.
bank_files::LayoutRegistro SegmentoWLacre(const QString& banco);

// A DARF Simples (modality 18) without its accumulated gross revenue (VALOR_RECEITA_BRUTA_ACUMULADA
// 0 or less) refuses the item: the rate its record carries is worked out over that revenue.
void VerificaDarfSimples(const LinhaArquivo& linha, ExecucaoRemessaPagamento& e);

// The batches of a CNAB 240 payment file: one per row of Q_Lote (a service type and a modality,
// numbered 1, 2, 3 ... in the query's order). They are opened at once on the kit's frame, so that
// the items, read in Q_Arquivo's order, go to the batch of their own FINALIDADE_DOC and
// MODALIDADE_PAGAMENTO as they come, and closed in their order when the file is made. The run's
// counts (QtdRegistrosArquivo, QtdRegistrosControle and QtdTitulosGerados, the item records) are
// those of the frame; its totals are the payment's VALOR_TOTAL and the items' gross.
class LotesPagamento {
public:
    struct Lote {
        int numero = 0;
        QString finalidade, modalidade;
        bank_files::LoteCnab240* cnab = nullptr;
        int itens = 0;   // items the checks put into it
        // Amounts a writer sums by batch for its trailer, by name (the trailer's row answers each
        // in cents).
        std::map<QString, platform::Currency> totais;
    };

    // Reads the payment's batches (Q_Lote, :SEQUENCIAL_PAGAMENTO) and opens the file on them: its
    // header, then every batch's header (built from the batch's row). A payment without batches
    // has no file header, unless the file writes one all the same (HeaderArquivo::Sempre).
    enum class HeaderArquivo { ComLotes, Sempre };
    void abreArquivo(const ExecucaoRemessaPagamento& e, const bank_files::LayoutRegistro& headerArquivo,
                     const bank_files::LayoutRegistro& headerLote, HeaderArquivo quando = HeaderArquivo::ComLotes);

    // The check that an item goes into the file: the batch of its service type and modality,
    // counted, or nullptr after refusing the item ("... não pertence a nenhum lote do arquivo!").
    Lote* verifica(const LinhaArquivo& linha, ExecucaoRemessaPagamento& e);
    // Refuses every batch no item went into, for a file that cannot carry one (its trailer would
    // follow no header, or take the kind of the batch before it).
    void recusaVazios(ExecucaoRemessaPagamento& e);
    // The batch of an item that passed verifica, as the item's records begin: the run's first
    // item gives its ValorTotalPagamento (the payment's VALOR_TOTAL).
    Lote& comecaItem(const LinhaArquivo& linha, ExecucaoRemessaPagamento& e);
    // Once the item's records are in: doLote to its batch's amount (in cents, as the trailer
    // carries it), its gross to the run's ValorTotalGerado.
    void somaItem(Lote& lote, platform::Currency doLote, platform::Currency bruto, ExecucaoRemessaPagamento& e);

    // Every batch's trailer, then the file's (whose row answers QTDE_LOTES, the batches); the
    // run's counts. Returns the file's records.
    bank_files::RegistrosBanco fecha(const bank_files::LayoutRegistro& trailer, const bank_files::LayoutRegistro& trailerArquivo,
                                     ExecucaoRemessaPagamento& e);
    // The same for a file whose batch trailers differ by batch.
    bank_files::RegistrosBanco fecha(const std::function<const bank_files::LayoutRegistro&(const Lote&)>& trailer,
                                     const bank_files::LayoutRegistro& trailerArquivo, ExecucaoRemessaPagamento& e);

    // A batch as a row of its header and trailer: NUMERO_LOTE, FINALIDADE_DOC,
    // MODALIDADE_PAGAMENTO, VALOR_LOTE (its amount in cents) and its totals (in cents).
    static bank_files::LinhaRegistro Linha(const Lote& lote);
    // The number of the item's batch, as its records read it (NUMERO_LOTE).
    static QString Numero(const Lote& lote) { return QString::number(lote.numero); }

private:
    void le(const ExecucaoRemessaPagamento& e);
    Lote& doItem(const LinhaArquivo& linha);
    static QString Chave(const QString& finalidade, const QString& modalidade) { return finalidade + u'|' + modalidade; }

    std::vector<Lote> lotes_;
    QHash<QString, int> indice_;
    bank_files::ArquivoCnab240 cnab_;
    platform::Currency bruto_;   // the items' gross so far
};

// The row an item's CNAB 240 records are built from: the item's columns and those its writer
// works out: NUMERO_LOTE (its batch), DATA_PAGAMENTO (the payment's date), ACRESCIMOS, DESCONTOS
// and VALOR_NOMINAL (the item's additions, deductions and title value, valores), PERCENTUAL_RECEITA
// (the rate of sobreReceita over the item's accumulated gross revenue); and any other column that
// the writer's own (mais) answers.
bank_files::LinhaRegistro LinhaItem240(const LinhaArquivo& linha, const ExecucaoRemessaPagamento& e, const LotesPagamento::Lote& lote,
                                      const ValoresItem& valores, platform::Currency sobreReceita,
                                      std::function<QString(const QString&)> mais = {});

} // namespace tulva::payments
