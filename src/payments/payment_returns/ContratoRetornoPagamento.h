#pragma once

// The host's return window as tulvafin's payment return readers see it: the one header both sides
// compile, as the payment windows' (payments/payment_files/ContratoPagamentoEletronico.h). The
// window (TF_Processar_Retorno, "Processar Arquivo Retorno") belongs to the host, which calls the
// reader its bank names; the reader fills the window's result rows and changes nothing in the
// database. What crosses are plain Qt values: a row as a map of its columns (numbers as qint64,
// amounts as their decimal text with a point, dates as QDate, texts as QString; a column given a
// null value is emptied, a column left out keeps what the host's insertion gave it).
#include <QString>
#include <QVariant>
#include <QVariantMap>

class QWidget;

namespace tulva::payments {

// The columns of Q_Retorno, the window's result rows, as its template fixes them: a text column
// holds at most its width (a longer text is cut to it), a number whole units, an amount reais.
enum class TipoColunaRetorno { Numero, Texto, Valor, Data };
struct ColunaRetorno {
    const char* nome;
    TipoColunaRetorno tipo;
    int largura; // texts only
};
inline constexpr ColunaRetorno kColunasRetorno[] = {
    {"ID", TipoColunaRetorno::Numero, 0},
    {"SITUACAO", TipoColunaRetorno::Texto, 26},
    {"CGC", TipoColunaRetorno::Texto, 26},
    {"FORNECEDOR", TipoColunaRetorno::Texto, 26},
    {"BANCO", TipoColunaRetorno::Numero, 0},
    {"AGENCIA", TipoColunaRetorno::Texto, 26},
    {"DIGITO_AGENCIA", TipoColunaRetorno::Texto, 26},
    {"CONTA_CORRENTE", TipoColunaRetorno::Numero, 0},
    {"DIGITO_CONTA_CORRENTE", TipoColunaRetorno::Texto, 26},
    {"CAMPO_TOTAL", TipoColunaRetorno::Texto, 51},
    {"NUMERO_PAGAMENTO", TipoColunaRetorno::Texto, 26},
    {"VALOR_DOCUMENTO", TipoColunaRetorno::Valor, 0},
    {"VALOR_PAGAMENTO", TipoColunaRetorno::Valor, 0},
    {"TIPO_DOCUMENTO", TipoColunaRetorno::Numero, 0},
    {"FORMA_PAGAMENTO", TipoColunaRetorno::Numero, 0},
    {"DATA_VENCIMENTO", TipoColunaRetorno::Data, 0},
    {"DATA_PAGAMENTO", TipoColunaRetorno::Data, 0},
    {"IR1", TipoColunaRetorno::Texto, 26},
    {"IR2", TipoColunaRetorno::Texto, 26},
    {"IR3", TipoColunaRetorno::Texto, 26},
    {"IR4", TipoColunaRetorno::Texto, 26},
    {"IR5", TipoColunaRetorno::Texto, 26},
    {"NUMERO_TITULO", TipoColunaRetorno::Texto, 26},
    {"TIPO", TipoColunaRetorno::Texto, 1},
    {"CODIGO_BANCO", TipoColunaRetorno::Numero, 0},
    {"ID_TITULO_PAGAR_MODALIDADE", TipoColunaRetorno::Numero, 0},
    {"PROCESSAR", TipoColunaRetorno::Numero, 0},
    {"AGENDAMENTO", TipoColunaRetorno::Numero, 0},
};

// The return window "Processar Arquivo Retorno" (TF_Processar_Retorno).
class JanelaRetornoPagamento {
public:
    // The window itself (the owner of what a reader shows on top of it).
    virtual QWidget* janela() = 0;
    // Edit2: the path of the return file.
    virtual QString arquivo() const = 0;
    // Q_Retorno: emptied; one row appended and posted; on its first row.
    virtual void esvaziaRetorno() = 0;
    virtual void acrescentaRetorno(const QVariantMap& linha) = 0;
    virtual void primeiroRetorno() = 0;
    // The window repainted (after the file's lines were counted).
    virtual void repinta() = 0;
    // Label8: the kind of return ("Confirmação de Agendamento", "Confirmação de Pagamentos",
    // "Consistência de Arquivo").
    virtual void defineLegenda(const QString& legenda) = 0;
    // TipoConfirmacao: 1 a scheduling confirmation (HSBC: a file-consistency return), any other
    // value a payment confirmation.
    virtual int tipoConfirmacao() const = 0;
    virtual void defineTipoConfirmacao(int tipo) = 0;
    // b_processa ("&Processa Retorno").
    virtual void habilitaProcessa(bool habilitado) = 0;
    // Q_LocalizaPagamento (:id_titulo_pagar_modalidade): the first row's
    // SEQUENCIAL_ITEM_PAGAMENTO; null when it finds none.
    virtual QVariant localizaPagamento(const QVariant& idTituloPagarModalidade) = 0;

protected:
    ~JanelaRetornoPagamento() = default;
};

// A reader's export: ex_processar_retorno_<bank>(address of the host's variable holding its
// JanelaRetornoPagamento*). The host finds its name in TULVA_FIN.BANCO.RETORNO_PAGAMENTO_ELETRONICO
// (trimmed) of the bank chosen. It returns normally when the file was read (its records that match
// no item pending a return are named in a message); it raises a std::exception whose text is the
// failure (a file that cannot be read, a field that does not read, a database error), after which
// the rows listed before stay and b_processa is disabled, or, after the reader has said why (a
// remittance given as a return), one whose text is "Operação abortada", the silent abort.
using ExportRetornoPagamento = void (*)(void* janelaRetorno);

} // namespace tulva::payments
