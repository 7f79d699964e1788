#include "integrations/tms_console/RegrasMultiCTe.h"

#include <utility>

namespace tulva::integrations::tms_console {

namespace {

struct Letra {
    const char* letra;
    const char* cte;   // nullptr: the letter has no CT-e description
    const char* mdfe;  // nullptr: no MDF-e description
};
// The situation letters the document fetch writes, with what the grid and the header show.
const Letra kLetras[] = {
    {"A", "Autorizada", "Autorizada"},
    {"C", "Cancelada", "Cancelada"},
    {"G", "Denegada", "Denegada"},
    {"D", "Digitação", "Digitação"},
    {"P", "Processamento", "Processamento"},
    {"R", "Rejeitada", nullptr},
    {"T", "Transmitida", nullptr},
    {"V", "Validada", nullptr},
    {"I", "Incompleta", nullptr},
    {"E", nullptr, "Encerrada"},
};

// The platform's load states (SituacaoCarga's value names) as the header shows them.
const std::pair<const char*, const char*> kSituacoesCarga[] = {
    {"NaLogistica", "Na Logística"},
    {"CalculoFrete", "Cálculo de Frete"},
    {"AgTransportador", "Aguardando Transportador"},
    {"AgNFe", "Aguardando NFe"},
    {"PendeciaDocumentos", "Pendência de Documentos"},
    {"AgImpressaoDocumentos", "Aguardando Impressão dos Documentos"},
    {"ProntoTransporte", "Pronto para Transporte"},
    {"EmTransporte", "Em Transporte"},
    {"LiberadoPagamento", "Liberado para Pagamento"},
    {"Encerrada", "Encerrada"},
    {"Cancelada", "Cancelada"},
    {"AgIntegracao", "Aguardando Integração"},
    {"EmTransbordo", "Em Transbordo"},
    {"Anulada", "Anulada"},
    {"Todas", "Todas"},
    {"PermiteCTeManual", "Permite CTe Manual"},
    {"Nova", "Nova"},
};

// The result points into the static table, so it stays valid; nullptr means an unknown letter, and
// callers must test that as well as the description they want.
const Letra* letra(const QString& l)
{
    for (const auto& x : kLetras)
        if (l == QLatin1String(x.letra))
            return &x;
    return nullptr;
}

// Shared by MarcaTodos and NotasAEnviar: a letter added here changes both the ticks and what is
// sent.
bool enviavel(const QString& situacao) { return situacao == u"A" || situacao == u"T"; }

// The address struct has no name of its own, hence decltype. The state registration is copied here
// too, although the Monta functions for addressee and shipper also put it in rgie.
decltype(PessoaCarga::endereco) endereco(const ColunasParte& c)
{
    decltype(PessoaCarga::endereco) e;
    e.logradouro = c.logradouro;
    e.numero = c.numero;
    e.bairro = c.bairro;
    e.cep = c.cep;
    e.inscricaoEstadual = c.inscricaoEstadual;
    e.municipio = c.municipio;
    e.ibge = c.ibge;
    return e;
}

} // namespace

QString DescricaoSituacaoCTe(const QString& l)
{
    const Letra* x = letra(l);
    return x && x->cte ? QString::fromUtf8(x->cte) : QString();
}

QString DescricaoSituacaoMDFe(const QString& l)
{
    const Letra* x = letra(l);
    // "R" is in the table but has no MDF-e text, so it ends as "Não Emitido" just like a letter
    // that is not there.
    return x && x->mdfe ? QString::fromUtf8(x->mdfe) : QStringLiteral("Não Emitido");
}

// Names are compared exactly, case included. The descriptions hold accents and therefore go
// through fromUtf8.
QString DescricaoSituacaoCarga(const QString& nome)
{
    for (const auto& [n, d] : kSituacoesCarga)
        if (nome == QLatin1String(n))
            return QString::fromUtf8(d);
    return QStringLiteral("Aguardando Envio");
}

EstadoBotoes RegraBotoes(const QString& situacaoCarga, const std::optional<QString>& cteSituacao,
                         const QString& mdfeSituacao)
{
    EstadoBotoes b;
    b.legendaEnvio = situacaoCarga.isEmpty() ? QStringLiteral("Envia") : QStringLiteral("Reenvia");
    b.resolve = b.cancela = !situacaoCarga.isEmpty();
    // The optional is tested before it is read: with no current note the CT-e buttons stay off.
    b.cte = cteSituacao && *cteSituacao == u"A";
    b.mdfe = mdfeSituacao == u"A";
    return b;
}

int SelPadrao(const QString& situacao) { return situacao == u"P" || situacao == u"D" ? 1 : 0; }

bool PerguntaCinquenta(int quantidade, int valor) { return quantidade > 50 && valor == 1; }

// With 60 notes, valor 1 and the question answered Yes, rows 1 to 50 are ticked; of the last 10,
// those in "A" or "T" end unticked and those in "P" or "D" keep their default tick.
void MarcaTodos(QVector<NotaSelecao>& notas, int valor, bool apenasCinquenta)
{
    for (auto& n : notas)
        n.sel = SelPadrao(n.situacao);  // the query reopened
    qsizetype ate = notas.size();
    // PerguntaCinquenta needs more than 50 notes, so the fixed limit of 50 cannot run past the end
    // of the list. With valor 0 the limit is ignored and the whole list is unticked.
    if (apenasCinquenta && PerguntaCinquenta(int(notas.size()), valor)) {
        ate = 50;
        for (auto& n : notas)
            if (enviavel(n.situacao))
                n.sel = 0;
    }
    for (qsizetype i = 0; i < ate; ++i)
        notas[i].sel = valor;
}

void InverteSelecao(QVector<NotaSelecao>& notas)
{
    for (auto& n : notas)
        n.sel = n.sel == 1 ? 0 : 1;
}

int QuantidadeSelecionados(const QVector<NotaSelecao>& notas)
{
    int q = 0;
    for (const auto& n : notas)
        q += n.sel == 1 ? 1 : 0;
    return q;
}

// Settings are tested in a fixed order, so with several missing the user sees the first one.
// Written as !(x > 0), the test turns down zero, negatives and NaN alike.
std::optional<QString> ValidaConfiguracaoAPI(const DadosApi& d)
{
    if (!(d.idIntegracaoApi > 0))
        return QStringLiteral("Processo abortado! É necessário configurar a API de Integração Multi CTe.");
    if (!(d.codigoFilial > 0))
        return QStringLiteral("Processo abortado! É necessário configurar o Código Filial da Integração Multi CTe.");
    if (d.token.isEmpty())
        return QStringLiteral("Processo abortado! É necessário configurar o Token de Integração Multi CTe na API ")
               + d.nome + u'.';
    return std::nullopt;
}

// A cancelled "C" does not stop the send here; NotasAEnviar leaves it out later.
std::optional<QString> ValidaSituacaoNFe(const QVector<NotaSituacao>& notas)
{
    for (const auto& n : notas)
        if (n.situacao == u"P" || n.situacao == u"V" || n.situacao == u"I" || n.situacao == u"D")
            return QStringLiteral("Existe(m) Nota(s) com a situação \"") + n.descricao
                   + QStringLiteral("\". Para o envio do Multi CTe todas as notas deverão estar com a situação "
                                    "\"Autorizada\".");
    return std::nullopt;
}

// For an integrated "A", a "C", a new "A" and a new "T", a first send gives rows 2 and 3, with row
// 3 marked last; a resend gives rows 0, 2 and 3. The indices refer to the list passed in, not to
// the result.
QVector<EnvioNota> NotasAEnviar(const QVector<NotaEnvio>& notas, bool reenvio)
{
    QVector<EnvioNota> envio;
    for (int i = 0; i < notas.size(); ++i)
        if (enviavel(notas[i].situacao) && (reenvio || !notas[i].integrado))
            envio.push_back({i, false});
    // Marked after filtering, so the flag falls on a note that is really sent; back() needs the
    // list not to be empty.
    if (!envio.isEmpty())
        envio.back().ultima = true;
    return envio;
}

std::optional<Conjunto> RegraVeiculo(const QVector<VeiculoCarga>& linhas)
{
    std::optional<VeiculoCarga> tracao;
    QVector<VeiculoCarga> reboques;
    for (const auto& l : linhas) {
        // Rows with any order other than 1 count as trailers, and a second row with order 1 would
        // replace the first.
        if (l.ordem == 1)
            tracao = l;
        else
            reboques.push_back(l);
    }
    // Trailers without a tractor: there is no vehicle to carry them, so nothing is sent.
    if (!tracao)
        return std::nullopt;
    Conjunto c{*tracao, reboques, {}};
    // The whole model is replaced, type and description included. For a tractor with model X and
    // trailers Y and Z, in that order, the tractor carries Z.
    if (!reboques.isEmpty())
        c.tracao.modelo = reboques.back().modelo;
    // Read after the replacement above, so with trailers this is the last trailer's code; moving
    // it up would give the tractor's own.
    c.modeloVeicular = c.tracao.modelo.codigo;
    return c;
}

PessoaCarga MontaDestinatario(const ColunasParte& c)
{
    PessoaCarga p;
    p.endereco = endereco(c);
    p.cpfCnpj = c.cnpjCpf;
    p.codigoAtividade = c.codigoAtividade;
    p.cartaoCiot = c.cartaoCiot;
    p.rgie = c.inscricaoEstadual;
    p.razaoSocial = c.nome;
    // Just the first character counts, and left(1) of an empty type is empty, which leads to
    // Juridica and abroad.
    const QString t = c.tipo.left(1);
    p.tipo = t == u"F" ? tms::TipoPessoa::Fisica : tms::TipoPessoa::Juridica;
    p.clienteExterior = t != u"F" && t != u"J";
    return p;
}

PessoaCarga MontaRemetente(const ColunasParte& c)
{
    PessoaCarga p;
    p.endereco = endereco(c);
    p.atualizarEndereco = true;
    p.cpfCnpj = c.cnpjCpf;
    p.codigoAtividade = c.codigoAtividade;
    p.cartaoCiot = c.cartaoCiot;
    p.rgie = c.inscricaoEstadual;
    p.razaoSocial = c.nome;
    p.nomeFantasia = c.nomeFantasia;
    p.temFantasia = true;
    // The fallback is the reverse of the addressee's: here an unknown or empty type becomes
    // Fisica, and clienteExterior keeps its default of false.
    p.tipo = c.tipo.left(1) == u"J" ? tms::TipoPessoa::Juridica : tms::TipoPessoa::Fisica;
    return p;
}

EmpresaCarga MontaTransportadora(const ColunasParte& c)
{
    EmpresaCarga e;
    e.endereco = endereco(c);
    e.cnpj = c.cnpjCpf;
    // Values other than 1 leave automatic release off.
    e.liberacaoAutomatica = c.liberacaoPagamento == 1;
    e.nomeFantasia = c.nomeFantasia;
    e.rntrc = c.rntrc;
    e.razaoSocial = c.nome;
    return e;
}

} // namespace tulva::integrations::tms_console
