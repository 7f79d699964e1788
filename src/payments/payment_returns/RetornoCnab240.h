#pragma once

#include "bank_files/LeituraRegistro.h"
#include "payments/payment_returns/RetornoPagamento.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace tulva::payments {

// The reading of a CNAB 240 payment return, which the CNAB 240 readers share (the registry's and
// Banco do Brasil's, Bradesco's, Itaú's, Real's, Santander's, HSBC's): the bank of the file at
// 1-3, the record type at 8; a batch header (type "1") gives the payment form (12-13) and service
// type (10-11) of the details after it; a detail (type "3") of a segment the member takes (14) is
// a record, looked up by its segment's key; the occurrence codes at 231-240. Each member gives
// its segments' reading tables and its rules: the first line, the J-52 segment, the keys, the
// kind of return, the situation and the processing button.
class LeitorCnab240 : public LeitorRetornoPagamento {
public:
    // How a segment reads: its table (the key CHAVE, the payment date's text PAGAMENTO, the
    // columns of Q_Retorno by name; a bill's barcode agency and account AGENCIA_CODIGO_BARRAS and
    // CONTA_CODIGO_BARRAS), the columns it clears, and its CAMPO_TOTAL.
    struct Segmento {
        bank_files::LeituraRegistro tabela;
        QStringList limpas;
        enum class Total { Conta, Nome } total = Total::Conta;
        // A bill whose BANCO is this one shows the agency and account of its barcode (0: none).
        int bancoCodigoBarras = 0;
    };
    // A J record with "52" at 18-19 is a J-52: taken as any J, or passed over when 15 is blank
    // too, or passed over whatever 15 holds.
    enum class J52 { Tomado, PassadoSe15Branco, Passado };
    // The key of a record: its field's text as it stands (a number to be looked up), its digits,
    // or the number its digits make (0 without any).
    enum class Chave { Texto, Digitos, NumeroDosDigitos };

    QString programa() const override { return programa_; }
    int largura() const override { return 240; }
    std::vector<bank_files::Marca> trailer() const override { return {{8, "9"}}; } // batch trailers are "5"
    std::optional<RegistroRetorno> registro(const QString& linha, int numero, LeituraRetornoPagamento& leitura) override;
    void preenche(const RegistroRetorno& registro, const ItemRetorno& item, LinhaRetorno& linha, LeituraRetornoPagamento& leitura) override;

protected:
    LeitorCnab240(QString programa, std::map<QChar, Segmento> segmentos, J52 j52, Chave chave, bool transferenciasPorT = false);

    // A record taken, before its lookup (the members whose kind of return the records decide).
    virtual void considera(const QStringList& /*codigos*/, LeituraRetornoPagamento&) {}
    // The situation of a record whose payment date is present, from its five codes (231-240):
    // "OK" (AGENDAMENTO 1 for a scheduled one) or "REJEITADO".
    enum class Situacao { Ok, Agendado, Rejeitado };
    virtual Situacao situacao(const QStringList& codigos, LeituraRetornoPagamento& leitura) = 0;
    // Whether the member writes AGENDAMENTO.
    virtual bool agendamento() const { return false; }
    // How a segment's record of a batch of that service type is looked up, and by which key text
    // (its table's CHAVE unless the member says otherwise).
    virtual BuscaRetorno busca(QChar /*segmento*/, const QString& /*servico*/) const { return BuscaRetorno::Item; }
    virtual QString chave(QChar segmento, const QString& linha, const QString& servico) const;
    // After the row's columns, before its situation: what the member writes otherwise.
    virtual void completa(const RegistroRetorno&, const ItemRetorno&, const bank_files::ValoresLidos&, LinhaRetorno&) {}
    // Whether a detail of a taken segment is a record (all are, unless the member says otherwise).
    virtual bool toma(QChar /*segmento*/, const QString& /*linha*/) const { return true; }
    // The codes the row keeps (IR1 to IR5 from 231-240 unless the member keeps fewer).
    virtual int codigosGuardados() const { return 5; }
    const Segmento* segmento(QChar s) const;

    static QStringList Codigos(const QString& linha);

private:
    QString programa_;
    std::map<QChar, Segmento> segmentos_;
    J52 j52_;
    Chave chave_;
    bool transferenciasPorT_;
    QString forma_, servico_;
};

// The reading tables of the segments as the registry's and Banco do Brasil's readers take them,
// which the other members change in a few fields (LeituraRegistro::trocando).
LeitorCnab240::Segmento SegmentoA240Lido();
LeitorCnab240::Segmento SegmentoJ240Lido();
LeitorCnab240::Segmento SegmentoO240Lido();
LeitorCnab240::Segmento SegmentoN240Lido();

} // namespace tulva::payments
