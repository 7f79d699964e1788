#pragma once

#include "boleto_issuing/BoletosGerados.h"
#include "frame/TFilter.h"

#include <QString>
#include <QStringList>

namespace tulva::platform {
class Query;
}

namespace tulva::boleto {
struct ValoresTitulo;
}

namespace tulva::boleto_issuing {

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

    // 1 when the last instruction text filled stated the abatement / the protest days.
    int ObservacaoValorAbatimento = 0;
    int ObservacaoDiasProtesto = 0;

    // The title query: one row per title of the run (its statement is loaded by the run).
    platform::Query* Q_Impressao_Boleto_Laser = nullptr;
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
    int FEnviaBoletoApenasSeNaoExistir = 0;
};

} // namespace tulva::boleto_issuing
