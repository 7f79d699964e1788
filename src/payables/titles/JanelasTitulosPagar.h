#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class QDialog;
class QWidget;

namespace tulva::frame {
class TF_DetailGrid2;
}
namespace tulva::platform {
class DataSource;
class Query;
}

namespace tulva::payables::titles {

class TF_Titulo_Pagar;

// What the title's rules and the list use of the payable detail window (the room detail/
// implements it): its cost rows, a few of its edits, its record operations. The list creates it
// through the slot below when the list is created, owns it and releases it with itself.
class DetalheTituloPagar {
public:
    virtual ~DetalheTituloPagar() = default;
    virtual QDialog* janela() = 0;
    // Whether the cost rows (Q_Custo_Titulo_Pagar) hold any row.
    virtual bool TemCustos() = 0;
    virtual void GeraCustoTituloPagar() = 0;
    virtual void desabilita_origem_avulso() = 0;
    // The origin choice after a post or an edit: for origin "O" all of it disabled; otherwise
    // "Conversão", "Folha Pagamento" and "Adiantamento" disabled.
    virtual void AjustaOrigem(bool conversao) = 0;
    // The company edit locked (replication of data).
    virtual void TravaEmpresa() = 0;
    // Focus on the discount date, the species or the emission date after a refusal.
    virtual void FocaDataDesconto() = 0;
    virtual void FocaEspecie() = 0;
    virtual void TravaDataEmissao() = 0;
    virtual void NovoRegistro(platform::Query& titulo) = 0;
    virtual void AlteraRegistro(platform::Query& titulo) = 0;
    virtual void Exibe() = 0; // shown with the dataset in browse mode (read-only view)
    virtual bool ExcluiRegistro(platform::Query& titulo) = 0;
    virtual void ReabreTotais(double chave) = 0; // the advance totals (Q_Total)
    bool AtivaOuDesativa = true;
    bool b_parcela = true;
};

// The entry note a title is being added from, as the entry-note detail's header holds it.
struct NotaEntradaTitulo {
    double sequencialNotaEntrada = 0;
    double codigoEmpresa = 0;
    QVariant codigoFornecedor, codigoCliente;
    QDate dataEntrada;
    double valorTotal = 0;
    QString notaEntrada;
    QVariant sequencialCategoriaEntrada;
    QString especie;
};

// What the detail hands the instalment dialog: the defaults and its own services.
struct ChamadaParcelas {
    double valor = 0;                     // "Valor Parcela"
    QDate vencimentoOriginal;             // the base date
    bool ativaOuDesativa = true;          // the detail may change the title
    std::function<void()> grava;          // the detail's save (return mode's Gravar)
    std::function<void()> verificaRateio; // Verifica_Rateio: aborts when the split does not add up
};

// The modality rows' totals (Q_Total_Modalidade) as the payable detail reads them from the database
// just before it hands a row to the modality window's events.
struct TotaisModalidadeTitulo {
    double valorTotal = 0;             // the title's rows less those the bank rejected
    double valorModalidadeBaixada = 0; // the rows a payment already refers to
};

// What the payable detail's "Modalidade Pagamento" tab uses of the modality window "Modalidade de
// Pagamento" (the room modality/ implements it): the window that edits the tab's current row in
// place (its MainTable is the tab's query), and the row's events it owns, since their rules are
// the modality's: a new row's defaults, and the checks before a row is written (a refusal is shown
// with its dialog and focus, then aborts, the row left in insert or edit with what was typed).
class JanelaModalidadeTitulo {
public:
    virtual ~JanelaModalidadeTitulo() = default;
    virtual frame::TF_DetailGrid2& janelaModalidade() = 0;
    virtual void DepoisDeInserir(platform::Query& linha, const TotaisModalidadeTitulo& totais) = 0;
    virtual void AntesDeGravar(platform::Query& linha, const TotaisModalidadeTitulo& totais) = 0;
};

// Slots the upper rooms fill at the library's start-up: the detail window of the list, the
// payment-date dialog (made with the list, owned by it and released with it), the payment receipt
// of "&Recibo" on the titles selected in the list, and the entry note open on screen; while that
// last slot is empty the header of the entry-note detail (entry_notes/base's
// F_Nota_Entrada_Detalhe_Novo, its MainTable) is read, when that window exists.
struct FabricasTitulosPagar {
    std::function<DetalheTituloPagar*(TF_Titulo_Pagar& lista)> detalhe;
    std::function<QDialog*(TF_Titulo_Pagar& lista)> dataPagamento;
    std::function<void(TF_Titulo_Pagar& lista)> recibo;
    std::function<std::optional<NotaEntradaTitulo>()> notaEntrada;
    // "G&erar Parcelas" of the detail: the instalment dialog shown modally for the list's current
    // title (one instalment of VALOR from DATA_VENCIMENTO_ORIGINAL, "Projeção Dias"); the key of
    // the title it made, 0 when none. While empty the detail's button says it is not available.
    std::function<double(TF_Titulo_Pagar& lista, const ChamadaParcelas& chamada)> gerarParcelas;
    // The modality window of the detail's modality tab, made once with the detail (its parent,
    // which owns it) over the tab's rows (`linhas`); `notaFechada` tells whether the title belongs
    // to a closed entry note. While empty the tab's three buttons stay disabled.
    std::function<JanelaModalidadeTitulo*(TF_Titulo_Pagar& lista, platform::DataSource* linhas, QWidget* dono,
                                          std::function<bool()> notaFechada)>
        modalidade;
};
FabricasTitulosPagar& Fabricas();

} // namespace tulva::payables::titles
