#pragma once

#include "boleto/MensagemBoleto.h"
#include "boleto/Titulo.h"
#include "boleto_issuing/BoletosGerados.h"
#include "boleto_issuing/CobreBemX.h"
#include "boleto_issuing/PreencheBoleto.h"
#include "frame/TFilter.h"
#include "platform/printing/Report.h"
#include "platform/printing/RowSource.h"

#include <QColor>
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace tulva::platform {
class Query;
}

namespace tulva::boleto {
struct ValoresTitulo;
}

namespace tulva::boleto_issuing {

// The operation asked of GerenciarGeracaoBoleto.
enum TOperacaoBoleto { opEnviar, opReenviar, opVisualizar };

// What the form reads of the document manager's form, which its callers own: whether it exists
// and is showing, and which of its note tabs are visible. The default is a manager that is not
// there.
class GerenciadorDocumentos {
public:
    virtual ~GerenciadorDocumentos() = default;
    virtual bool Exibido() const { return false; }
    virtual bool AbaNFeVisivel() const { return false; }
    virtual bool AbaNFSeVisivel() const { return false; }
    // Appends a line to the manager's log in that colour.
    virtual void exibirLog(const QString& texto, const QColor& cor) const {}
};

// The boleto form ("Detalhe Nota Faturada"): a working container that is never shown. A caller
// creates it, sets its public fields, asks for boletos and releases it. Everything it does runs
// on the library's connection (Data_Base); the rules themselves are the free functions it calls
// (boleto/MensagemBoleto.h, FormataInscricao.h, NossoNumero.h, BoletosGerados.h), which the
// boleto run also uses without a form.
//
// None of these routines commits a transaction it did not open: a title's database work (its
// nosso número, its record) is one unit when the caller wraps it in a platform::Transaction (a
// savepoint inside the caller's own transaction, if any), so that a failing title is undone
// alone and the titles before it stay recorded.
class TF_eDocImpressaoBoleto : public frame::TFilter {
    Q_OBJECT
public:
    explicit TF_eDocImpressaoBoleto(QWidget* parent = nullptr);

    // Set by the callers before a run (the values after creation in brackets).
    double Empresa = 0;                                // the run's company
    int Faturamento = 0;                               // 1: the invoicing console calls, no merged print at the end
    int Imprimir = 1;                                  // 1: the merged file is printed; 0: opened
    double ID_SERASA_PEFIN_ITEM = 0;                   // the credit-bureau item whose boleto is made
    bool ImpressaoBoletoPelaTelaTituloReceber = false; // batch over the title list: errors raised, not shown
    int EnviaBoletoApenasSeNaoExistir() const { return FEnviaBoletoApenasSeNaoExistir; }
    void SetEnviaBoletoApenasSeNaoExistir(int valor) { FEnviaBoletoApenasSeNaoExistir = valor; }

    // Read at creation: the configuration's calculo_faturamento (empty when none), calculo_mora
    // and calculo_multa, and the two texts of the title query.
    QString Metodo_Faturamento;
    QString Calculo_Mora;
    QString Calculo_Multa;
    QString sql_boleto_laser;
    QString sql_boleto_avulso;

    // The current title of a run.
    QString NumeroBoletoTitulo;
    double Seq_Titulo = 0;
    double Codigo_Banco = 0;
    QVariant Banco_Correspondente;  // Null when none
    QVariant conta_correspondente;  // Null when none
    double banco_NN = 0;            // bank and account whose nosso-número range is tested
    double sequencial_conta = 0;
    // The account data of the current title, kept for the homologation key check.
    QString V_PostoAgencia;
    QString V_DadosAgenciaBoleto;
    QString V_ObservacaoBoleto;
    // Set by the homologation key check; false at the start of a run and before each title's check.
    bool VDivergenciaHomologacao = false;
    // The number of the check whose divergences stopped the title of a batch run (0: none; reset
    // with VDivergenciaHomologacao). Its rows of TULVA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO outlive
    // the title's undone unit, for the caller to report (frame::TF_Rel_DivergenciaHomologacao
    // over this number) and then remove (frame::LimpaDivergenciasHomologacao).
    double VerificacaoHomologacao = 0;
    // The boleto of the current (after a run, the last) title.
    boleto::TgbTitulo gbBoleto;

    // What the callers lend the form (the document manager's form: none by default).
    const GerenciadorDocumentos* GerenciadorDocumentosAtivo = nullptr;
    // The payer's e-mail notice of a title, queued (NotificacaoBoleto.h), with the boleto's file
    // (empty: the title's last recorded boleto) and the notify flag. False only for the first
    // missing-address warning logged in the document manager; every other case is true.
    bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, const QString& Caminho, bool Enviar);
    bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, bool Enviar)
    {
        return GerarNotificacaoEnvioBoleto(SequencialTitulo, QString(), Enviar);
    }
    // Set once the notice's missing-address warning was logged in the document manager: later
    // notices of this form neither log it again nor fail for it. Cleared at creation.
    bool AvisoNotificacaoExibido = false;

    // The outside boleto engine for the title query's current row (our layer, CobreBemX.h;
    // TF_eDocImpressaoBoletoCobreBemX.cpp). The account object of the last call stays in
    // CobreBemX; CaminhoExe ends the call holding the logo file's full name. The run's queries
    // must be open on the title's company (Q_Parametros, Q_ParametrosFinanceiro).
    void ImprimeBoletosCobreBemX();         // creates the object, configures, fills and prints
    void ConfiguraContaCobreBemX();         // leaves Q_AgenciaBoleto open on the title's accounts
    void PreencheBoletosCobreBemX();
    void ConfiguracaoPropriaCobreBemX();    // the layer's Configuracao, from that open Q_AgenciaBoleto
    QString BuscaHtmlBoletoCobreBemX(double banco);
    std::unique_ptr<ContaCorrenteCobreBemX> CobreBemX;
    QString CaminhoExe;

    // The laser print (TF_eDocImpressaoBoletoLaser.cpp): the boletos of the notes under
    // selection key 9 printed (Imprimir not 0) or previewed, one by one, on the boleto form;
    // writes no PDF, records no boleto, queues no notice. Each title gets its nosso número.
    void B_ImpressaoLaserClick();
    QPushButton* B_ImpressaoLaser = nullptr;   // "&Impressão", hidden

    // The notes' laser print (the boleto print window of invoiced and manual notes): the open
    // titles of bank `banco` of the notes given (written under selection key 9 for the title
    // query), by note, at their own value with the index of dataBase, printed (Imprimir not 0) or
    // previewed, the manual notes' text when `avulso`. Refused with a message, before anything is
    // written: no title, a first title without account, its note's boleto homologation missing.
    // Per title: its accounts, the company's parameters and assignor; the nosso-número range
    // tested before the number is drawn, an exhausted range ending the print there (the titles
    // before stay printed, this one draws no number); then its number (a unit of its own) and
    // the engine: the outside engine's layer (bank 104's number without its first character) or
    // the boleto form filled with kPreenchimentoNotas. No PDF, record or notice.
    void ImprimeLaserNotas(const QVariantList& notas, double banco, const QDate& dataBase, bool avulso);
    // The boleto homologation of every charge species and account of the note's titles
    // (frame::VerificaHomologacaoBoleto, which warns); false at the first one missing.
    bool VerificaImpressaoBoletoNota(double sequencialNotaSaida);

    // Creation: the fields' values after creation, the configuration and the two statement texts.
    void FormCreate();
    void FormShow() { ObservacaoDiasProtesto = 0; }

    // Chooses origin and operation from the document manager and the operation and runs
    // GerarBoleto over today's values, without regenerating.
    bool GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel);
    // Generates, or reuses, the boletos of the selection: Origem "A" the titles of the notes
    // under selection key 9, any other the titles under key 10. Each title's database work (its
    // nosso número, record and notice) is one unit: a failing title is undone alone, the titles
    // before it stay recorded, and a caller's transaction is never committed. Refusals are shown
    // and end the run silently, or are raised in a batch run
    // (ImpressaoBoletoPelaTelaTituloReceber). False when a notice of an automatic run or the
    // final print failed.
    bool GerarBoleto(const QString& Origem, const QString& Operacao, int OpcaoValor, const QDate& DataBase,
                     const QString& Justificativa, bool regerar, bool Enviar, bool SomenteLinhaDigitavel);

    // 1 when the last instruction text filled stated the abatement / the protest days.
    int ObservacaoValorAbatimento = 0;
    int ObservacaoDiasProtesto = 0;

    // The title query: one row per title of the run (its statement is loaded by the run). A run
    // holds at most JanelaConsulta of its rows at a time (platform::Query::setWindow), so its
    // memory does not grow with the titles it issues.
    platform::Query* Q_Impressao_Boleto_Laser = nullptr;
    int JanelaConsulta = 500;
    // The standard duplicata print (Duplicata.h): the titles of the notes under key 8 and the
    // report over them, opened by the document manager (VisualizaDuplicataPadrao), never by the
    // form's own routines.
    platform::Query* Q_Duplicata = nullptr;
    platform::Report ppRpDuplicata;
    // The company's financial and sales parameters of the run (read by the homologation key).
    const platform::Query& ParametrosFinanceiro() const { return *Q_ParametrosFinanceiro; }
    const platform::Query& Parametros() const { return *Q_Parametros; }
    QPushButton* b_Sair = nullptr;

    // The instruction text's tags (boleto/MensagemBoleto.h), each routine for its own tags.
    // The lookups read the title's note, order and codes; a database error passes on.
    QString SubstituiNumeroNota(const QString& texto, double titulo);
    QString SubstituiNumeroPedido(const QString& texto, double titulo);
    QString SubstituiCodigoCliente(const QString& texto, double titulo); // "<codigo cliente>" and "<codigo agente>"
    // opcao: the account's GERAR_OBS_PADRAO_VARIAVEIS; opcaoValor: the run's value option.
    QString SubstituiValorAbatimento(const QString& texto, int opcao, double valor, int opcaoValor);
    QString SubstituiValorMultaTitulo(const QString& texto, double valorMulta);
    QString SubstituiDiasProtesto(const QString& texto, int opcao, double dias);
    QString SubstituiMulta(const QString& texto, double valorMulta, double multa);
    QString SubstituiMoraDiaria(const QString& texto, double moraDiaria, double percentualMoraDiaria);
    QString SubstituiDesconto(const QString& texto, double valorDesconto, double desconto);
    QString SubstituiDataDesconto(const QString& texto, const QString& dataDesconto);
    QString SubstituiDataProtesto(const QString& texto, const QString& dataProtesto);
    // Every tag of the text in the run's order, with one lookup for the title; sets both flags.
    QString SubstituiTagsInstrucao(const QString& texto, double titulo, int opcao, int opcaoValor,
                                   const boleto::ValoresTitulo& valores);

    static QString FormataInscricao14(const QString& texto);

    // The nosso número of the title query's current row (SEQUENCIAL_TITULO_RECEBER), or of the
    // given title (NossoNumero.h).
    QString GeraNossoNumeroTitulo();
    QString GeraNossoNumeroTitulo(double sequencialTitulo);

    // A run's steps around the title query's current row, each as GerarBoleto takes it:
    // - AbreDadosEmpresa: Q_ParametrosFinanceiro, Q_Parametros and Q_DadosCedente of the row's
    //   company (a run reads them once, for its first title);
    void AbreDadosEmpresa();
    // - AbreAgenciaBoleto: Q_AgenciaBoleto of the row's default and correspondent accounts;
    void AbreAgenciaBoleto();
    // - Preenche: fills gbBoleto for the row (its instruction text read and its tags filled, the
    //   nosso número NumeroBoletoTitulo) and returns what the run records with it; closes
    //   Q_AgenciaBoleto.
    BoletoPreenchido Preenche(int OpcaoValor, const DiferencasPreenchimento& diferencas = {});

    // Records a generated boleto, on the credit-bureau item when ID_SERASA_PEFIN_ITEM is set
    // (BoletosGerados.h). Always true; failures raise.
    bool GravaBoletoGerado(const BoletoGerado& boleto);

    bool BoletoJaGerado(double sequencialTitulo);
    QString carregarBoleto(double SequencialTitulo);
    static QString NomeArquivoBoletoPadrao(double sequencialTitulo);
    bool ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar);
    // Merges the run's files into a file of its own and opens or prints it (Imprimir); false
    // when anything fails. The merged file's name stays in ArquivoJuntado.
    bool ImprimeBoletosGerados(const QStringList& Boletos);
    QString ArquivoJuntado;

protected:
    virtual void b_SairClick() { close(); }

private:
    // A refusal: raised in a batch run, else shown in an error dialog and the run ends silently.
    [[noreturn]] void Recusa(const QString& texto);
    // The PDF libraries' check: a failure is raised in a batch run, else shown and the run goes on.
    void VerificaBibliotecasPdf();
    // The engine's errors: raised (exception text) in a batch run, else shown (dialog text) and
    // the run ends silently.
    [[noreturn]] void RecusaCobreBemX(const QString& excecao, const QString& dialogo);
    // The values the instruction text's tags are filled with, of the title query's current row.
    boleto::ValoresTitulo ValoresTituloAtual() const;
    // The first title's checks: a bank, and an account of its own or its bank's.
    void RecusaSemBancoOuConta();
    // The current row becomes the form's title: its keys, its accounts open in Q_AgenciaBoleto,
    // its nosso número given and the range warned about.
    void NumeraTituloAtual();

    // While a run lasts (GerarBoleto): the agency rows and instruction texts of the accounts it
    // met, read once per account (settings a run does not change), and the lookup tags of the
    // titles of the title query's current window, read in one statement for the window.
    struct Observacao {
        QVariant texto;
        int variaveis = 0;
    };
    class LembrancasDaRodada;
    bool lembra_ = false;
    QHash<QString, LinhaConsulta> agencias_;
    QHash<QString, Observacao> observacoes_;
    QHash<qint64, boleto::TagsTitulo> tagsDaJanela_;
    LinhaConsulta agenciaAtual_; // Q_AgenciaBoleto's row of the current title
    // The lookup tags of the title, with those of every title of the current window.
    boleto::TagsTitulo TagsDaJanela(qint64 titulo);

    int FEnviaBoletoApenasSeNaoExistir = 0;
    platform::Query* Q_AgenciaBoleto = nullptr;
    platform::Query* Q_Observacao_Banco = nullptr;
    platform::Query* Q_Parametros = nullptr;
    platform::Query* Q_ParametrosFinanceiro = nullptr;
    platform::Query* Q_DadosCedente = nullptr;
    std::unique_ptr<platform::DatasetRowSource> ppBDEPpDuplicata; // Q_Duplicata as the report's rows
};

} // namespace tulva::boleto_issuing
