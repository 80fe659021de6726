# Кижуч (Oncorhynchus kisutch)
system name:kizhuch
name:Кижуч
caught name:кижуча
maximal weight:8000
minimal weight:1500
maximal depth:700
minimal depth:80
favourite depth:bottom-45:center-60:top-50
filter:2
status:1
force:8
endurance:340
accuracy:11
day activity:80
night activity:20
price:9
rate:100
valuable weight:1500
power:65
experience:3
exp rate:80
<!nsd
Икра:97:bio
живец:70:bio
blesna m:80:vertush
blesna b:85:vertush
blesna m:90:kolebl
blesna b:96:kolebl
vobler m:75:minnow
vobler b:85:minnow
nsd!>
<!bit
rezkiy
utop
!bit>
<!pr
!pr>
end!Version-1.5
