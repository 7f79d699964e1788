#pragma once

#include "frame/TF_DetailGrid2.h"
#include "payables/detail/CustoTituloPagar.h"
#include "payables/detail/RegrasDetalhePagar.h"
#include "payables/detail/ValoresTituloPagar.h"
#include "payables/titles/JanelasTitulosPagar.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QTabWidget;

namespace tulva::platform {
class DataSource;
class DBDateEdit;
class DBEdit;
class DBGrid;
class DBMemo;
class DBComboBox;
class DBRadioGroup;
class Query;
}

namespace tulva::payables::titles {
class TF_Titulo_Pagar;
}

namespace tulva::payables::detail {

class TF_Titulo_Pagar_Detalhe_Custo;
class TF_Titulo_Pagar_Detalhe_Ocorrencia;
class TF_Titulo_Pagar_Detalhe_Anexos;
class AbaHistoricoPagamento;
class AbasRelacionadasPagar;

// Fills the payables list's detail slot (titles::Fabricas().detalhe) with this window, and the
// entry-note detail's payables slot (entry_notes::FabricaTitulosPagar) with JanelasTituloPagarDetalhe.
void RegistraJanelaDetalhe();

// "Título Pagar Detalhe": one payable title of the list's dataset (Q_TituloPagar, its MainTable)
// entered, changed or only shown. Its show step computes the control states as one table
// (EstadoControles) and applies it; the exits check and fill the header's fields; "&Grava" saves
// through the base's Grava (one transaction, a savepoint inside an open one) or, while the list
// serves the goods-return wizard, through Gravar (inside the wizard's unit). The values, charges,
// currency, favoured party, contract and enrolment are ValoresTituloPagar's functions, called at
// the show step, on entering "Favorecido", on those edits' exits and on their lookup buttons; a
// refusal is shown with its message, icon and focus.
//
// An origin changed above "Previsões"' index on a title with entry notes unlinks them (the title's
// SEQUENCIAL_NOTA_ENTRADA and its due-date rows in TULVA_MAT.VENCIMENTOS_NOTA) as a pending change
// of the title: written in the save's transaction, forgotten by a cancel or a close without saving.
class TF_Titulo_Pagar_Detalhe : public frame::TF_DetailGrid2, public titles::DetalheTituloPagar {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe(titles::TF_Titulo_Pagar& lista);
    ~TF_Titulo_Pagar_Detalhe() override;

    // What the list uses.
    QDialog* janela() override { return this; }
    bool TemCustos() override;
    // The split generated again from the entry note when the title has one, its split is empty or
    // its value changed, and Data_Sistema_Custo_NE is set and not after the emission date: the
    // edited title saved and the package called in one unit (a savepoint inside the wizard's unit
    // in return mode), nothing committed inside; the rows reopened.
    void GeraCustoTituloPagar() override;
    void desabilita_origem_avulso() override;
    void AjustaOrigem(bool conversao) override;
    void TravaEmpresa() override;
    void FocaDataDesconto() override;
    void FocaEspecie() override;
    void TravaDataEmissao() override;
    void NovoRegistro(platform::Query& titulo) override { TF_DetailGrid2::NovoRegistro(titulo); }
    void AlteraRegistro(platform::Query& titulo) override { TF_DetailGrid2::AlteraRegistro(titulo); }
    void Exibe() override;
    bool ExcluiRegistro(platform::Query& titulo) override { return TF_DetailGrid2::ExcluiRegistro(titulo); }
    void ReabreTotais(double chave) override;

    // Window state set by the openers.
    bool v_nota_entrada_fechado = false;
    // Set by the entry note's seam while it shows a title: "&Novo" and the origin group locked as
    // when the entry-note window itself is open.
    bool AbertoPelaNota = false;
    int oldOrigem = -1;
    int gerou_parcela = 0;
    bool altera_distribuicao = false;
    int plano_contas_unificado = 0;
    bool nao_gravou = false;            // the last showing was closed discarding changes
    // The entry note's operation on the title being shown (its flag, "Adiciona" or
    // "AdicionaImpostoRetido", and its InsereDataVencimentoTitulo); empty for any other opener.
    struct Operacao {
        QString flag;
        QString InsereDataVencimentoTitulo;
    } OperacaoNota;

    // The rules' input as the window reads it now, and the table it applied last.
    EntradaDetalhe Entrada();
    const TabelaControles& Estados() const { return estados_; }

    // The checks of the header's fields (run on leaving them; public for the lookups and tests).
    void Verifica_Empresa_Permitida(const QVariant& empresa, QWidget* campo);
    void Local_Cobranca_Usuario();
    // The split's total against the title's value, for a species that requires the split
    // (OBRIGATORIO_RATEIO_CUSTO_PAGAR 1) while the window may change a title with a value: the
    // stored rows' sum and the value compared at the cent; a difference puts the title in edit and
    // is refused (aborts). Run by the close, "&Novo" and the instalment dialog.
    void Verifica_Rateio();

    // "Distribuição Financeira": the permission of an action (refused: the message and a silent
    // abort), the buttons, the apportionment table, the rows and their totals.
    void VerificaPermissaoDistribuicao(AcaoCusto acao);
    void b_adicionaClick();
    void b_modificaClick();
    void b_excluiClick();
    void SpeedButton5Click();
    void ReabreCustos();
    void ReabreTotaisCusto();
    // "Distribuído" and "A Distribuir" of this tab and of the row dialog.
    void MostraTotaisCusto(TF_Titulo_Pagar_Detalhe_Custo* dialogo = nullptr);
    TituloCusto TituloDoCusto() const;
    platform::Query* Q_Custo_Titulo_Pagar = nullptr;
    platform::DataSource* DS_Custo_Titulo_Pagar = nullptr;
    platform::Query* Q_Total_Custo = nullptr;
    // The title's modality rows (cached, Upd_Titulo_Modalidade) and their totals from the database.
    void ReabreModalidades();
    // On entering the tab: "Valor Carteira" computed; a stored, open title being edited is saved
    // with it, a title only shown gets the value on screen and nothing is written.
    void AtualizaValorCarteira();
    platform::Query* Q_Titulo_Modalidade = nullptr;
    platform::DataSource* DS_Titulo_Modalidade = nullptr;
    platform::Query* Q_Total_Modalidade = nullptr;
    platform::DBGrid* DBGrid3 = nullptr;
    // The tab's three buttons over the modality window (titles/' slot Fabricas().modalidade, made
    // with this window; nullptr while the slot is empty, and the buttons then stay disabled):
    // "Ad&iciona" a new row (the title stored first), "&Modifica" the current row, "Excl&ui" it
    // (asked and written by the window; in return mode only from the cached rows, written with
    // the title by Gravar); each reopens the rows and their totals.
    void B_AdicionaModalidadeClick();
    void B_ModificaModalidadeClick();
    void B_ExcluiModalidadeClick();
    // The totals reopened from the database, as the row's events read them.
    titles::TotaisModalidadeTitulo ReabreTotaisModalidade();
    // "Ad&iciona" enabled while the rows leave part of the portfolio value uncovered, unless the
    // title belongs to a closed entry note.
    void HabilitaAdicionaModalidade();
    titles::JanelaModalidadeTitulo* F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
    QPushButton *B_AdicionaModalidade = nullptr, *B_ModificaModalidade = nullptr, *B_ExcluiModalidade = nullptr;
    platform::DBGrid* DBGrid2 = nullptr;
    QLabel *lblValorTitulo = nullptr, *DBText13 = nullptr, *DBText12 = nullptr;
    QPushButton *b_adiciona = nullptr, *b_modifica = nullptr, *b_exclui = nullptr, *SpeedButton5 = nullptr;
    TF_Titulo_Pagar_Detalhe_Custo* F_Titulo_Pagar_Detalhe_Custo = nullptr;
    // Return mode's save: post, apply the cached changes (the pending unlink too) and edit again,
    // in a savepoint of the caller's unit; nothing is committed here.
    void Gravar();
    // A title saved without the window being shown (the entry note's automatic title): the save
    // button's checks of number and species, then Gravar's post, apply and cost split in a
    // savepoint of the caller's unit.
    void GravaSemJanela();
    // Whether the entry-note unlink waits for the save.
    bool DesvinculoPendente() const { return desvincula_.has_value(); }

    titles::TF_Titulo_Pagar& lista() const { return lista_; }
    // A cancel forgets the pending unlink with the title's other changes.
    void Cancela() override;

    platform::Query* Q_TituloPagar = nullptr;
    platform::DataSource* DS_TituloPagar = nullptr;
    platform::Query* Q_NotaEntrada = nullptr;
    platform::Query* Q_Custo = nullptr;
    QWidget* pnlCabecalho = nullptr;
    QTabWidget* PageControl1 = nullptr;
    platform::DBRadioGroup* RG_Origem = nullptr;
    platform::DBEdit *DBEdit13 = nullptr, *DBEdit20 = nullptr, *DBEdit15 = nullptr, *DBEdit1 = nullptr,
                     *DBEdit2 = nullptr, *DBEdit18 = nullptr, *dbdtDocumento = nullptr, *DBEdit4 = nullptr,
                     *DBEdit7 = nullptr, *DBEdit10 = nullptr, *DBEdit11 = nullptr;
    QLineEdit* Edit2 = nullptr;     // the cost-split table typed or chosen
    QLabel* lblTabela = nullptr;    // its description
    platform::DBDateEdit *DBDateEdit1 = nullptr, *DBDateEdit2 = nullptr, *DBDateEdit3 = nullptr,
                         *DBDateEdit4 = nullptr;
    platform::DBMemo *DBMemo1 = nullptr, *DBMemo2 = nullptr;
    QPushButton *B_Local = nullptr, *b_Empresa = nullptr, *B_Especie = nullptr, *b_Fornecedor = nullptr,
                *b_Banco = nullptr, *B_GerarParcelas = nullptr, *B_Vencimentos = nullptr;
    QLabel* lblEmissao = nullptr;
    QWidget* pnlFechamentoCambio = nullptr; // the exchange closing's date and value
    QLabel* lblCotacaoDia = nullptr;         // the header's "Cotação Dia" and its value
    platform::DBEdit* DBEdit_CotacaoCabecalho = nullptr;
    QLabel* lblCgcFavorecido = nullptr;      // "CNPJ" or "CPF"
    // "Histórico Pagamento" and the related read-only tabs, reopened at each showing.
    std::unique_ptr<AbaHistoricoPagamento> historico;
    std::unique_ptr<AbasRelacionadasPagar> relacionadas;
    void ReabreHistoricos(const PaineisMoeda& paineis);

    // "Ocorrências": the title's rows (Q_HistoricoOcorrencia, cached, Upd_HistoricoOcorrencia),
    // reopened at each showing and after each change, the read-only grid DBGrid4 and its pop-up
    // items. "Adiciona": an unsettled title in edit and any title in insert saved first, the
    // dialog's NovoRegistro (the base's unit, a savepoint in the wizard's). "Exclui": the rights,
    // an unsettled title in edit saved, a logistics occurrence's row refused; the row deleted by
    // the dialog's ExcluiRegistro, or in return mode without asking, at once in a savepoint of
    // the wizard's unit (its cancel gives the row and the instruction back). Both then read the
    // title back (AtualizaTituloOcorrencia) and put it in edit.
    void B_AdicionaOcorrenciaClick();
    void B_ExcluiOcorrenciaClick();
    void ReabreOcorrencias();
    // The title as the database holds it after an occurrence (the database applies the
    // instructions), made the list row's stored values without writing anything; then, also
    // after a failure, the cost rows reopened and the header locked again (TravasAposOcorrencia).
    void AtualizaTituloOcorrencia();
    // A click on the grid's fifth column ("Descrição") shows the row's OBSERVACAO_MOSTRAR in the
    // viewer, when it holds text.
    void DBGrid4CellClick(int coluna);
    // A button's step, then AtualizaTituloOcorrencia, the title in edit and the rows reopened,
    // also when the step failed (its error passes on).
    void DepoisDaOcorrencia(const std::function<void()>& passo);
    platform::Query* Q_HistoricoOcorrencia = nullptr;
    platform::DataSource* DS_HistoricoOcorrencia = nullptr;
    platform::DBGrid* DBGrid4 = nullptr;
    QPushButton *B_AdicionaOcorrencia = nullptr, *B_ExcluiOcorrencia = nullptr;
    TF_Titulo_Pagar_Detalhe_Ocorrencia* F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;

    // "Anexos": the title's attachments (Q_TituloPagarAnexos, cached, UPD_TituloPagarAnexos; never
    // the bytes), reopened at each showing and after each button; "&Modifica" and "E&xclui"
    // enabled only with rows. "&Adiciona" on a title in edit or insert (a title being inserted
    // saved first) through the dialog's NovoRegistro, on a title only shown just the list
    // reopened; "&Modifica" the dialog's AlteraRegistro (a double click too); "E&xclui" the
    // dialog's ExcluiRegistro with its question, or in return mode without asking, written at once
    // in a savepoint of the wizard's unit. A click on an "Arquivo" cell opens the file
    // (entry_notes::AbreAnexo).
    void ReabreAnexos();
    void tabAnexosShow();
    void B_AdicionaAnexosClick();
    void B_ModificaAnexosClick();
    void B_ExcluiAnexosClick();
    void AbreArquivoAnexo();
    // " &Anexos" of "Nota Entrada" (enabled while the list has rows): the current note's
    // attachments and its paying titles', or "ATENÇÃO! A Nota Fiscal selecionada não possue
    // anexos."; "&Vencimentos": the current note's titles.
    void B_AnexosNotaEntradaClick();
    void B_VencimentosClick();
    platform::Query* Q_TituloPagarAnexos = nullptr;
    platform::DataSource* DS_TituloPagarAnexos = nullptr;
    platform::DBGrid* cxGridAnexos = nullptr;
    QWidget* tabAnexos = nullptr;
    QPushButton *B_AdicionaAnexos = nullptr, *B_ExcluiAnexos = nullptr, *B_ModificaAnexos = nullptr,
                *B_AnexosNotaEntrada = nullptr;
    TF_Titulo_Pagar_Detalhe_Anexos* F_Titulo_Pagar_Detalhe_Anexos = nullptr;

protected:
    void FormShow() override;
    void B_GravaClick() override;
    // "&Novo": the title saved and a new one started, its company, discount and memos open.
    void B_NovoClick() override;
    bool FechaRegistro() override;
    // "G&erar Parcelas": no value, no instalments (focus on the currency, the field before it);
    // the title saved while it is open and unsettled, the instalment dialog (the list's slot
    // Fabricas().gerarParcelas), then the list reopened in edit on the new title's key.
    void B_GerarParcelasClick();
    void closeEvent(QCloseEvent* event) override;
    // F3 in a code field runs its lookup button (when the button is enabled).
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The save button's refusals of a title without number or species.
    void ChecaNumeroEspecie();
    // The list as after instalments: CHAVE 0, every company, only "Abertos", both combos at their
    // first item, no search text, searched again.
    void ReiniciaLista();
    void Aplica(const TabelaControles& tabela);
    // The money side: the currency's panels, the favoured party's tab, the exits and lookups.
    void MostraMoeda(const PaineisMoeda& paineis);
    void PreparaFavorecido();
    void MostraDocumento(const DocumentoFavorecido& documento);
    void Saida(const QString& controle);
    void Pesquisa(const QString& botao);
    void AplicaDesconto(const std::optional<ControlesDesconto>& controles);
    void OrigemClicada();
    void ReabreNotas();
    void AplicaDesvinculo();
    void EmpresaExit();
    void LocalExit();
    void EspecieExit();
    void NumeroExit();
    void FornecedorExit();
    void VencimentoOriginalExit();
    void VencimentoExit();
    void BancoExit();
    void TabelaRateioExit();
    void Pesquisa5(QPushButton* botao, platform::DBEdit* edit, const QString& sql, int coluna, int padrao);
    void Pesquisa(QPushButton* botao, platform::DBEdit* edit, const QString& sql, bool palavra);
    void Escolhido(platform::DBEdit* edit, const QVariant& resultado);
    bool PrazoMinimoRecusado();
    // The checks of a cost row before it is posted, and before one is deleted.
    void Q_Custo_Titulo_PagarBeforePost();
    void Q_Custo_Titulo_PagarAfterInsert();
    void Q_Custo_Titulo_PagarBeforeDelete();
    // Saved as the cost buttons need it: return mode's Gravar or the base's save.
    void GravaTitulo();
    bool valorAlterado() const;
    // The generation a save's post asked for, run by that save after the title's row is written.
    void GeraCustoNaGravacao();
    bool geraNaGravacao_ = false;
    // The value's exit and GeraCustoTituloPagar call each other: each runs once per round.
    bool gerandoCusto_ = false;
    bool saindoValor_ = false;
    bool editando() const;
    QVariant valor(const char* coluna) const;
    void define(const char* coluna, const QVariant& valor);

    titles::TF_Titulo_Pagar& lista_;
    TabelaControles estados_;
    std::optional<double> desvincula_; // the title whose entry notes the save unlinks
    bool gravouDevolucao_ = false;      // return mode saved by the close question
    bool mostrando_ = false;            // the show step is running: the origin's value is not a click
    bool academico_ = false;            // UTILIZA_ACADEMICO 1: eight origins
};

} // namespace tulva::payables::detail
