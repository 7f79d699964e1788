#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <span>

namespace tulva::platform {
class Connection;
class Dataset;
} // namespace tulva::platform

namespace tulva::frame {

// The homologation key of a boleto pair (bank account, charge species): the settings a boleto
// or a remittance is made from, joined by "|". While the pair is in homologation every
// generation stores the key (enciphered with Criptografa and the installation's key) with a row
// of TULVA_FIN.HISTORICO_HOMOLOGACAO; once the pair is homologated, every generation compares
// the key it builds with the stored one and records one divergence per changed value. The
// boleto key and the remittance key are two definitions of one mechanism.

// What tells one key from another: the captions of its values in order, the columns of
// TULVA_FIN.HOMOLOGACAO_BOLETO that keep it, and the type of its history rows.
struct DefinicaoChaveHomologacao {
    QStringList legendas;     // one caption per value: a divergence is recorded under it
    QString colunaChave;      // the enciphered key
    QString colunaData;       // when it was stored
    QString colunaUsuario;    // by which database user
    QString colunaVersao;     // in which version of the key
    QString tipo;             // TIPO of the history rows ("B" boleto, "R" remittance)
    // A homologated pair whose key was stored in a version this system does not build: true
    // records the version as a divergence (and a pair in homologation always gets the version
    // built here); false passes it unexamined (and stores an empty key in that version).
    bool outraVersaoDiverge = false;
};

// The captions of a key's table of values (rows with a `legenda`), in order.
template <class Campo>
QStringList LegendasChave(std::span<const Campo> campos)
{
    QStringList legendas;
    for (const Campo& c : campos) legendas.append(QString::fromUtf8(c.legenda));
    return legendas;
}

// The readers of the datasets a key is built from: a column of the current row as text (empty
// for Null, and for a dataset that is closed or has no row) and as a number (0 for Null).
QString TextoChave(const platform::Dataset& dados, const char* coluna);
double NumeroChave(const platform::Dataset& dados, const char* coluna);

// The key version this system builds.
inline constexpr const char* kVersaoChaveHomologacao = "1";

// The pair's row of TULVA_FIN.HOMOLOGACAO_BOLETO with the key of a definition
// (Id_homologacao_boleto 0: no row), and the title (and remittance) being generated.
struct THomologacaoBoleto {
    double Id_homologacao_boleto = 0;
    QString Homologado;   // "0" or empty: in homologation
    QString Chave;        // enciphered
    QString Data_chave;
    QString Usuario_chave;
    QString Versao_chave;
    QString Descricao_conta;
    double Sequencial_titulo_receber = 0;
    double Id_especie_cobranca = 0;
    double Sequencial_conta_corrente = 0;
    QVariant Sequencial_remessa; // Null for a boleto
};

// True while the pair is in homologation (homologado "0" or empty).
bool EmHomologacao(const THomologacaoBoleto& registro);

THomologacaoBoleto LeHomologacaoBoleto(platform::Connection& banco, const DefinicaoChaveHomologacao& definicao,
                                       double contaCorrente, double especieCobranca);

// One homologation check: it takes a number from TULVA_FIN.SQ_VERIFICACAO_HOMOLOGACAO and
// writes, counts and removes only its own rows of TULVA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO, so
// that two sessions checking at once neither see nor erase each other's divergences.
class VerificacaoChaveHomologacao {
public:
    VerificacaoChaveHomologacao(platform::Connection& banco, const DefinicaoChaveHomologacao& definicao);
    virtual ~VerificacaoChaveHomologacao() = default;

    // Examines the pair of the record with the key its current settings give (in clear, built in
    // kVersaoChaveHomologacao): in homologation the key is stored (an empty homologado becomes
    // 0) and "ATENÇÃO! Conta Corrente em Homologação!" shown; homologated, the stored key is
    // compared with it. The record's version, empty or "0", counts as the first.
    void Examina(THomologacaoBoleto registro, const QString& chave);

    bool ExisteDivergenciaHomologacao() const;
    int Divergencias() const;
    double Numero() const { return numero_; }
    // Removes this check's divergences (after they were reported).
    void LimpaDivergenciaHomologacao();
    // Writes this check's divergences again, as it wrote them, under its number: for a caller
    // that undid the unit of work they were written in (a title that does not go out) and
    // leaves them to be reported after it.
    void RegravaDivergenciasHomologacao();

    // The comparison of a stored key with the current one, value by value, under the record in
    // hand; a different number of values is one divergence of the quantity, with its message.
    void ComparaChaveHomologacao(const QStringList& armazenada, const QStringList& atual);
    void GravaDivergenciaHomologacao(const QString& campo, const QString& antigo, const QString& novo);

protected:
    const THomologacaoBoleto& registro() const { return registro_; }

private:
    void GravaChaveHomologacao(const QString& cifrada);

    struct Divergencia {
        QString campo, antigo, novo;
        double conta, especie, titulo;
    };
    void Insere(const Divergencia& d);

    platform::Connection& banco_;
    DefinicaoChaveHomologacao definicao_;
    double numero_ = 0;
    THomologacaoBoleto registro_;
    QList<Divergencia> gravadas_; // the rows written so far, for RegravaDivergenciasHomologacao
};

// Removes the divergences of a check by its number: the rows a caller reported after the
// check's owner left them to it.
void LimpaDivergenciasHomologacao(platform::Connection& banco, double verificacao);

// The divergence report's query: the rows of one check with their account, title, company,
// species, agency and bank, ordered by the field's caption (:VERIFICACAO).
QString SqlDivergenciaHomologacao();

} // namespace tulva::frame
