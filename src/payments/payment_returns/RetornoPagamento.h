#pragma once

#include "bank_files/ArquivoRetorno.h"
#include "bank_files/LeituraRegistro.h"
#include "payments/payment_returns/ContratoRetornoPagamento.h"
#include "platform/Currency.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <vector>

namespace tulva::payments {

// The frame every payment return reader runs on (ex_processar_retorno_<bank>): each layout gives
// its first line's rule, which lines are its records and how a record's key is found, and the row
// of a matched record; the frame does the rest the same way for all:
//
//  1. Q_Retorno is emptied; the file named by Edit2 is read as Windows-1252 lines of the layout's
//     width (a shorter line reads blanks past its end; a longer one, a file cut short or of CR-only
//     lines is refused naming its line), ending at its trailer or at a ^Z (anything but blanks
//     after them is refused naming its line), counted (N), and the window repainted;
//  2. the first line goes to the layout (a remittance refused: "Atenção! Não pode ser processado
//     no Retorno um arquivo de Remessa!" and the silent abort, nothing listed); an empty file is
//     read as one empty first line;
//  3. the following lines are read while the count C of the layout's records is below N - 2
//     (the layouts that say so: while the file has lines); each record takes the ID C + 1, so
//     that a record that matches nothing leaves a gap;
//  4. the records' keys are looked up at once, one statement per kind of key, and only among
//     items still waiting for a return (RETORNO not 'O'): payment items
//     (TULVA_FIN.ITEM_PAGAMENTO_ELETRONICO by SEQUENCIAL_ITEM_PAGAMENTO), transfer items
//     (ITEM_PAGAMENTO_TRANSFERENCIA by ID_ITEM_PAGAMENTO_TRANSF) and tracked boletos
//     (TITULO_PAGAR_MODALIDADE by CODIGO_RASTREAMENTO, unless every item of the modality was
//     returned); a key that is not a number matches nothing; a database error is raised, never
//     taken for no match;
//  5. each matched record, in the file's order, becomes one row, appended and posted; a field
//     that does not read (an amount, a number, a payment date that makes an "OK") ends the call
//     with its line and positions, the rows before staying;
//  6. Q_Retorno goes to its first row, the layout sets TipoConfirmacao and b_processa, and one
//     message names the records that matched no item (their lines and keys; no row is added for
//     them). A call that ends by an error leaves b_processa disabled, so that no half-read list is
//     processed.
//
// Amounts are read from their digits, never through the process's locale.

// The kinds of key a record is looked up by.
enum class BuscaRetorno { Nenhuma, Item, Transferencia, Rastreamento };

// One record the layout takes: its line, its text and what it is looked up by; the layout keeps
// what it needs of the batch it is in (FORMA_PAGAMENTO and the service type of CNAB 240).
struct RegistroRetorno {
    int linha = 0;
    QString texto;
    int id = 0;
    BuscaRetorno busca = BuscaRetorno::Nenhuma;
    QString chave;      // the key as read (named in the message of records not matched)
    QString forma, servico;
};

// What a lookup found.
struct ItemRetorno {
    QString sequencial;   // the key the item was found by, as the database writes it
    QString titulo;       // SEQUENCIAL_TITULO_PAGAR
    QVariant modalidade;  // ID_TITULO_PAGAR_MODALIDADE (Null when the item has none)
};

// A row of Q_Retorno being filled, with the conversions of its columns.
class LinhaRetorno {
public:
    explicit LinhaRetorno(int linha) : linha_(linha) {}

    // A column from its text: a text is cut to its column's width; a number (leading zeros
    // dropped) or an empty text (the column emptied); a text that is no number refuses the record
    // naming the field and its positions (campo, when the text came from one).
    void texto(const QString& coluna, const QString& valor);
    void numero(const QString& coluna, const QString& valor, const bank_files::CampoLido* campo = nullptr);
    void numero(const QString& coluna, qint64 valor);
    void valor(const QString& coluna, platform::Currency valor);
    void data(const QString& coluna, const QDate& valor); // a null date empties the column
    void limpa(const QString& coluna);
    // The values of a reading table's fields whose names are columns of Q_Retorno.
    void campos(const bank_files::LeituraRegistro& tabela, const bank_files::ValoresLidos& lidos);

    // A column as it was stored, as text ("" when empty or not set).
    QString lido(const QString& coluna) const;
    const QVariantMap& valores() const { return valores_; }
    int linha() const { return linha_; }

    // CAMPO_TOTAL in the account form (BANCO/AGENCIA-DIGITO_AGENCIA/CONTA_CORRENTE-
    // DIGITO_CONTA_CORRENTE) or the bank-and-name form (BANCO/FORNECEDOR), from the stored values.
    void campoTotalConta();
    void campoTotalNome();

private:
    int linha_;
    QVariantMap valores_;
};

// The dates of the layouts: "ddMMyyyy", "yyyyMMdd", "ddMMyy", "yyMMdd" (a two-digit year within
// fifty years of today). Null when the text is zeros, blank or no date.
QDate DataRetornoPagamento(const QString& texto, const char* ordem);
// An amount from its digits: centavos a whole number of cents; reais and centavos apart.
// Empty reads 0; a text that is no number is none.
std::optional<platform::Currency> CentavosRetorno(const QString& centavos);
std::optional<platform::Currency> ReaisCentavos(const QString& reais, const QString& centavos);

// Whether the text is digits alone (and not empty).
bool SoDigitos(const QString& texto);
// The number digits make, as the database writes it: no leading zeros, "0" for zeros or none.
QString NumeroDosDigitos(const QString& digitos);

// A refused field's error: its line, name, positions and text.
[[noreturn]] void RecusaCampo(int linha, const QString& nome, int inicio, int tamanho, const QString& texto, const char* oQue);

class LeituraRetornoPagamento;

// What a layout gives the frame.
class LeitorRetornoPagamento {
public:
    virtual ~LeitorRetornoPagamento() = default;

    // The tag its statements carry; the width of its lines; whether the count of records bounds
    // the reading (C below N - 2).
    virtual QString programa() const = 0;
    virtual int largura() const = 0;
    virtual bool limitado() const { return true; }
    // The marks of the file trailer, the file's last record ("9" at 1, as the 400 and 500
    // layouts write it): a record after it refuses the file, naming its line (ArquivoRetorno).
    virtual std::vector<bank_files::Marca> trailer() const { return {{1, "9"}}; }

    // Before the first line (the kind of return of the layouts that set it at once).
    virtual void comeca(LeituraRetornoPagamento&) {}
    // The first line: passed over, read as any line, or refused as a remittance.
    enum class Primeira { Passada, Lida, Remessa };
    virtual Primeira primeira(const QString& linha, LeituraRetornoPagamento& leitura) = 0;
    // A line of the file: the record it is, when the layout takes it (linha and texto set; the
    // frame numbers it).
    virtual std::optional<RegistroRetorno> registro(const QString& linha, int numero, LeituraRetornoPagamento& leitura) = 0;
    // The row of a matched record (ID, then the columns, the situation and CODIGO_BANCO).
    virtual void preenche(const RegistroRetorno& registro, const ItemRetorno& item, LinhaRetorno& linha,
                          LeituraRetornoPagamento& leitura) = 0;
    // After the last record: TipoConfirmacao and b_processa.
    virtual void termina(LeituraRetornoPagamento& leitura) = 0;
    // Whether a record not matched is named in the message (a record the layout never looks up
    // by rule is not).
    virtual bool nomeiaSemPar(const RegistroRetorno& registro) const { return registro.busca != BuscaRetorno::Nenhuma || !registro.chave.isEmpty(); }
};

// The state of one reading.
class LeituraRetornoPagamento {
public:
    explicit LeituraRetornoPagamento(JanelaRetornoPagamento& janela) : janela(janela) {}
    JanelaRetornoPagamento& janela;
    int linhas = 0; // N
};

// Runs the frame for the layout on the host's window.
void LeRetornoPagamento(JanelaRetornoPagamento& janela, LeitorRetornoPagamento& leitor);
// The same from a reader export's argument (ContratoRetornoPagamento.h).
void LeRetornoPagamento(void* janela, LeitorRetornoPagamento& leitor);

// The situation of a row whose payment date field is present: "OK" with DATA_PAGAMENTO from
// it (a text that is no date refuses the record), or "REJEITADO" with DATA_PAGAMENTO emptied.
void SituacaoRetorno(LinhaRetorno& linha, bool ok, const QString& pagamento, const char* ordem, int inicio);

} // namespace tulva::payments
