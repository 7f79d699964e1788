#pragma once

#include <QString>
#include <QStringList>

#include <span>

namespace tulva::platform {
class Connection;
class Dataset;
} // namespace tulva::platform

namespace tulva::cob::remessa {

// The homologation key of a boleto pair (account, charge species): the account's and wallet's
// collection settings joined by "|". While the pair is in homologation every generation stores
// the key (enciphered); once it is homologated, a generation whose settings no longer give the
// stored key is refused, with one divergence per changed value.

// The pair's row of TULVA_FIN.HOMOLOGACAO_BOLETO (Id_homologacao_boleto 0: no row).
struct THomologacaoBoleto {
    double Id_homologacao_boleto = 0;
    QString Homologado;
    QString Chave_remessa;
    QString Data_chave_remessa;
    QString Usuario_chave_remessa;
    QString Versao_chave_remessa;
    double Sequencial_titulo_receber = 0;
    double Id_especie_cobranca = 0;
    double Sequencial_conta_corrente = 0;
    double Sequencial_remessa = 0;
};

// One value of the key: a column of the remittance query, or of the bank query when doBanco,
// and the caption a divergence of it is recorded under.
struct CampoChaveHomologacao {
    const char* coluna;
    bool doBanco;
    const char* legenda;
};
// The 76 values of key version 1, in their order.
std::span<const CampoChaveHomologacao> CamposChaveHomologacao();
inline constexpr const char* kVersaoChaveHomologacao = "1";

// The key text of the current rows (a Null column is an empty text).
QString MontaChaveHomologacao(const platform::Dataset& remessa, const platform::Dataset& banco);

THomologacaoBoleto CarregaHomologacaoBoleto(platform::Connection& banco, double contaCorrente, double especieCobranca);

// One homologation check of a remittance; its divergences are kept under its own number.
class VerificacaoHomologacao {
public:
    explicit VerificacaoHomologacao(platform::Connection& banco);
    // Examines every row of the remittance query (it is moved back to its first row after):
    // a pair in homologation gets its key stored (once per pair in this check, with the
    // "ATENÇÃO! Conta Corrente em Homologação!" warning); a homologated pair is compared on
    // every row. A pair without a homologation row is passed over (the species check of the
    // generation refuses those). Nothing is done when the query is closed or empty.
    void Valida(platform::Dataset& remessa, const platform::Dataset& bancoConta);
    bool ExisteDivergenciaHomologacao() const;
    int Divergencias() const;
    double Numero() const { return numero_; }
    // Removes this check's divergences (after they were reported).
    void LimpaDivergenciaHomologacao();

    // The comparison of a stored key with the current one under the pair in hand.
    void ComparaChaveHomologacao(const QStringList& armazenada, const QStringList& atual);

private:
    void examina(const platform::Dataset& remessa, const platform::Dataset& bancoConta, bool primeiraVezDoPar);
    void GravaChaveHomologacao(const QString& cifrada);
    void GravaDivergenciaHomologacao(const QString& campo, const QString& antigo, const QString& novo);

    platform::Connection& banco_;
    double numero_ = 0;
    THomologacaoBoleto registro_;
};

// The divergence report's query: the rows of one check with their account, title, company,
// species, agency and bank, ordered by the field's caption (:VERIFICACAO).
QString SqlDivergenciaHomologacao();

} // namespace tulva::cob::remessa
